/*
 * Checks the campaign as a whole, first by reading its levels and then by letting bots play them.
 * Campaign inspects the full set of levels once for each test group, and its tests walk that list
 * in order, comparing neighbours and gathering tallies that are judged after the loop.
 * DifficultySweep plays chosen levels many times and holds the share of wins to bands. Both
 * fixtures keep a HeadlessRun alive while levels are inspected or played.
 */
#include <gmock/gmock.h>

#include <map>

#include "board/element_kinds.h"
#include "bot/headless_match.h"
#include "core/quillo_const.h"
#include "engine/base/text.h"
#include "level_files.h"
#include "levels/content_rules.h"
#include "levels/playtest.h"

namespace quillo::leveltool {
namespace {

using enum ElementType;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Pair;
using testing::SizeIs;

constexpr int kLevels = QuilloConst::LEVELCOUNT;

// The column count, then one mark per cell: with three columns, "_,a,b" gives "3_..". The leading
// number keeps boards of 2 by 6 and 3 by 4 cells apart, whose marks alone would be equal.
std::string shapeOf(const Inspection& level) {
    std::string shape = std::to_string(level.data.ColumnCount);
    for (const std::string_view cell : engine::split(level.layout, ',')) shape += cell == "_" ? '_' : '.';
    return shape;
}

// Amounts are left out, so two levels that ask for the same things in different numbers have equal
// goals here.
std::set<std::pair<ElementType, int>> goalsOf(const Inspection& level) {
    std::set<std::pair<ElementType, int>> goals;
    for (const GoalStruct& goal : level.data.goals)
        goals.emplace(goal.descriptor.elementType, goal.descriptor.elementColor);
    return goals;
}

/// All the levels, as the players of one test group meet them.
class Campaign : public testing::TestWithParam<std::string> {
protected:
    Campaign() {
        for (int number = 1; number <= kLevels; ++number) levels.push_back(inspectLevel(levelText(number, GetParam())));
    }

    // Declared before the levels, so it is built before them and destroyed after them.
    bot::HeadlessRun run;
    std::vector<Inspection> levels;
};

TEST_P(Campaign, EveryLevelIsSoundAndUnlikeTheOthers) {
    std::set<std::string> layouts, shapes;
    std::map<std::pair<ElementType, int>, int> goalUses;
    std::map<ElementType, int> spawnUses;
    int usualLengths = 0;
    for (int number = 1; const Inspection& level : levels) {
        SCOPED_TRACE("level " + std::to_string(number));
        EXPECT_THAT(level.faults, IsEmpty());
        EXPECT_EQ(level.data.levelNumber, number);
        EXPECT_TRUE(layouts.insert(level.layout).second) << "an earlier level has this layout";
        // Level 1 has no predecessor. The list counts from 0, so level 5 is compared with
        // levels[3], which is level 4.
        if (number > 1) {
            const Inspection& before = levels[number - 2];
            EXPECT_NE(shapeOf(level), shapeOf(before));
            EXPECT_NE(goalsOf(level), goalsOf(before));
            EXPECT_THAT(level.data.reward - before.data.reward, AllOf(Ge(0), Le(1)));
        }
        shapes.insert(shapeOf(level));
        for (const auto& goal : goalsOf(level)) ++goalUses[goal];
        // Levels that spawn nothing are counted under NONE, which is erased after the loop so that
        // it does not count as an eleventh kind.
        ++spawnUses[level.data.spawnableMechanic.elementType];
        usualLengths += level.data.moves >= 15 && level.data.moves <= 35;
        ++number;
    }
    spawnUses.erase(NONE);

    EXPECT_GE(shapes.size(), 80u);
    EXPECT_THAT(goalUses, AllOf(SizeIs(31), Each(Pair(testing::_, Ge(10)))));
    EXPECT_THAT(spawnUses, AllOf(SizeIs(10), Each(Pair(testing::_, Ge(10)))));
    // Multiplied before the division, because whole-number division first would drop the remainder
    // of kLevels / 100.
    EXPECT_GE(usualLengths, kLevels * 95 / 100);
}

TEST_P(Campaign, EveryElementArrivesAloneAndWithItsTutorial) {
    const bool isTester = GetParam() == "T";
    const std::map<ElementType, int> tutorials{
        {BLOCKER_COCOS, 6},  {JELLY_CHAIN, 8},           {PAPER_LANTERN_LAMP, isTester ? 52 : 12},
        {SURPRISE_BOX, 14},  {SPREADING_GRASS, 30},      {FRUIT_PLATE, isTester ? 12 : 52},
        {STONE_ROCK, 104},   {BLOCKER_DJEMBE_DRUM, 120}, {BUBBLE, 282},
        {BUBBLE_SPONGE, 286}};
    // Kinds that make no sense without another, and go by its name here.
    const std::map<ElementType, ElementType> companions{{BEE_HONEY, BEE},         {EGG, EGG_NEST},
                                                        {CLAM_PEARL, CLAM},       {SPIDER_PLANK, SPIDER},
                                                        {KAKAPO_FEATHER, KAKAPO}, {BOOK, BOOKSHELF}};
    const std::multimap<ElementType, ElementType> helpers{
        {CALENDAR, BLOCKER_BUSH}, {CALENDAR, BLOCKER_STONE}, {ICE_GENERATOR, ICE}, {BUBBLE_SPONGE, BUBBLE}};
    const auto isPiece = [](ElementType kind) { return kind == SIMPLE || toString(kind).starts_with("BOOSTER_"); };

    std::map<ElementType, int> arrivals;
    int lastArrival = 0;
    for (const Inspection& level : levels) {
        const int number = level.data.levelNumber;
        // A copy, since the kinds that do not count are erased from it below.
        std::set<ElementType> kinds = level.kinds;
        if (const ElementType spawned = level.data.spawnableMechanic.elementType; spawned != NONE)
            kinds.insert(spawned);
        bool bringsNews = false;
        // The |= does not stop at the first new kind, so all of them are recorded. emplace keeps
        // the earliest level of a kind that is met again.
        for (const ElementType kind : kinds) bringsNews |= arrivals.emplace(kind, number).second;
        if (!bringsNews) continue;

        EXPECT_LE(number - lastArrival, 25) << "before level " << number;
        lastArrival = number;
        // Done after the search for news: a booster that is new makes its level an arrival, yet
        // does not count as an element beside others.
        std::erase_if(kinds, isPiece);
        // A companion goes only when its partner is there: BEE with BEE_HONEY leaves one kind,
        // while BEE_HONEY alone stays and counts.
        for (const auto& [kind, other] : companions) {
            if (kinds.contains(other)) kinds.erase(kind);
        }
        for (const auto& [kind, helper] : helpers) {
            if (kinds.contains(kind)) kinds.erase(helper);
        }
        EXPECT_THAT(kinds, SizeIs(Le(1u))) << "level " << number;
    }

    // A kind that never arrived reads as level 0 here and fails.
    for (const auto& [kind, level] : tutorials) EXPECT_EQ(arrivals[kind], level) << toString(kind);
    for (const auto& [name, kind] : kElementTypes) {
        const bool hasCode = kind != NONE && kind != FIREFLY && kind != SAFEBOX_RING;
        EXPECT_TRUE(!hasCode || arrivals.contains(kind)) << name << " never appears";
    }
}

INSTANTIATE_TEST_SUITE_P(, Campaign, testing::Values("R", "T"), [](const auto& group) { return group.param; });

/// A change to the rules or to the bot that fails these calls for building the levels again.
class DifficultySweep : public testing::Test {
protected:
    // The cast keeps the fraction: 7 wins in 10 games give 0.7, not 0.
    static double winRate(int level, int games, bot::Strategy strategy = bot::Strategy::Greedy) {
        return static_cast<double>(Playtest(levelText(level), 1, strategy).playUpTo(games).wins()) / games;
    }

    bot::HeadlessRun run;
};

TEST_F(DifficultySweep, TheFirstFiftyLevelsAreGentle) {
    for (int level = 1; level <= 50; ++level) EXPECT_GE(winRate(level, 100), level <= 10 ? 0.9 : 0.6) << level;
}

TEST_F(DifficultySweep, EveryTenthLevelIsHardAndThoughtBeatsLuck) {
    constexpr int kGames = 10;
    constexpr int kSamples = 28;
    for (int digit = 0; digit < 10; ++digit) {
        double greedy = 0, random = 0;
        for (int sample = 1; sample <= kSamples; ++sample) {
            // 60 * sample ends in 0, so the level number ends in the digit: digit 9 takes 69, 129
            // and so on to 1689. Dividing each rate by kSamples makes the sum a mean.
            greedy += winRate(60 * sample + digit, kGames) / kSamples;
            random += winRate(60 * sample + digit, kGames / 2, bot::Strategy::Random) / kSamples;
        }
        EXPECT_THAT(greedy, digit == 9 ? AllOf(Ge(0.15), Le(0.35)) : AllOf(Ge(0.35), Le(0.85))) << digit;
        EXPECT_LT(random, greedy / 2) << digit;
    }
}

}  // namespace
}  // namespace quillo::leveltool
