/*
 * Loads levels from JSON text or files and checks the values read, the files refused and what a
 * start puts on the board. A text passes through the shared level configuration, from which the
 * service then builds the board, the goals, the moves and the spawning mechanic. A refused file
 * clears the data but leaves the earlier layout and goals in place, so a start must fail on the
 * cleared data. Tests that need a variant patch one valid level, and the last one damages that
 * level at random.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/level/level_csv_config_service.h"
#include "board/mechanics/mechanics.h"
#include "board_test.h"
#include "core/player/player.h"
#include "engine/inject/container.h"
#include "engine/resources/resources.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "support/board/board_consistency.h"

namespace quillo {

namespace {

using testing::AllOf;
using testing::HasSubstr;

// A valid level on purpose full of awkward values: mixed case in type names, uneven spaces in
// lists, an unused goal with a negative amount and a probability above 100.
constexpr std::string_view kLevel = R"({
    "level": 12, "island": 3, "difficulty": 2, "moves": 20, "reward": 150, "colorsEnum": "1, 3,5",
    "goalType1": "element_02", "goalAmount1": 30, "goalType2": "none", "goalAmount2": -5,
    "goalType3": "ELEMENT_SPREADING_JELLY", "goalAmount3": 6, "goalType4": "ELEMENT_FIREFLY_JAR", "goalAmount4": 9,
    "firstStar": 100, "secondStar": 200, "thirdStar": 300, "surpriseBoosterProbability": 35,
    "dropDowns": [{"type": "element_bee", "concurrents": 2, "probability": 250, "exceptColumns": "0, 2 and 99999999999;12"},
                  {"type": "ELEMENT_TURTLE"}],
    "gridColumn": 3, "gridRow": 2, "layout": ".1SPRDJ,SPDPLN2p,BUCSHF10239,.BUBBLE,KF,FRUPLA"
})";

// A merge patch replaces an array as a whole and removes a key whose value is null, so a patch can
// also take a field out of the level.
std::string levelWith(const char* patch) {
    engine::Json level = engine::Json::parse(kLevel);
    level.merge_patch(engine::Json::parse(patch));
    return level.dump();
}

struct RecordedAssets final : HandBoosterAssetsInterface {
    // The second argument is ignored; only the types and their order are recorded.
    void setAsset(BoosterType type, int) override { types.push_back(type); }

    std::vector<BoosterType> types;
};

/// The level service on a board of doubles.
class LevelTest : public BoardTest {
protected:
    // Everything the service depends on must be bound before fill, which supplies it from the
    // container.
    LevelTest() {
        board.player = &player;
        container.bindInstance<Board>(board);
        container.bindInstance<HandBoosterAssetsInterface>(assets);
        container.fill(service);
    }

    // Callers meet three outcomes: true for a started level, false when the service refuses it,
    // and a LoadError thrown for text that can't be loaded.
    bool start(std::string_view text) {
        config.LoadText(text, "level.json");
        return service.startLevel();
    }

    // Declared ahead of device, which is built from it; members are built in order of declaration.
    platform::VirtualClock clock;
    platform::Platform device{{.dataDir = files.path()}, clock};
    LevelConfig& config = LevelConfig::current();
    Player player;
    TestBoard board{"-"};
    RecordedAssets assets;
    engine::Container container;
    LevelCSVConfigService service;
};

TEST_F(LevelTest, EveryFieldIsRead) {
    config.LoadText(kLevel, "level.json");
    // Refers to the configuration's own data, so the last check of this test sees the level loaded
    // after it.
    const LevelConfigData& data = config.Data();
    EXPECT_EQ(std::tie(data.levelNumber, data.zone, data.difficulty, data.moves, data.reward),
              std::tuple(12, "3", 2, 20, 150));
    EXPECT_EQ(std::pair(data.RowCount, data.ColumnCount), std::pair(2, 3));
    EXPECT_EQ(data.elementColors, (std::vector{1, 3, 5}));
    EXPECT_EQ(data.starScores, (std::array{100, 200, 300}));
    // The goal of type "none" is left out despite its amount of -5, and a goal for jars is counted
    // in fireflies.
    const std::vector<GoalStruct> goals{{{ElementType::SIMPLE, static_cast<int>(ElementColor::BLUE)}, 30},
                                        {{ElementType::SPREADING_GRASS}, 6},
                                        {{ElementType::FIREFLY}, 9}};
    EXPECT_EQ(data.goals, goals);
    EXPECT_EQ(config.Objective().Goals().size(), 3u);
    EXPECT_EQ(data.spawnableMechanic.elementType, ElementType::BEE);
    // The 250 in the file is a percentage and is capped at 1.
    EXPECT_EQ(data.spawnableMechanic.probability, 1.0f);
    // The file counts columns from 1: 2 and 12 become 1 and 11, while 0 and the number too large
    // for an int are dropped along with the words between them.
    EXPECT_EQ(data.spawnableMechanic.exceptColumns, (std::vector{1, 11}));

    // A type that can't be spawned does not refuse the level; it only leaves it without a spawning
    // mechanic.
    config.LoadText(levelWith(R"({"dropDowns": [{"type": "ELEMENT_BEE_HONEY"}]})"), "level.json");
    EXPECT_EQ(data.spawnableMechanic.elementType, ElementType::NONE);
}

TEST_F(LevelTest, ATestGroupsFileComesBeforeThePlainOne) {
    files.write("Data/Levels/9001.json", levelWith(R"({"moves": 1})"));
    files.write("Data/Levels/9001T.json", levelWith(R"({"moves": 2})"));
    // Group R has no file of its own and falls back to the plain one, as does the empty group.
    for (const auto& [group, moves] : {std::pair{"T", 2}, {"R", 1}, {"", 1}}) {
        ASSERT_TRUE(config.Load(9001, group));
        EXPECT_EQ(config.Data().moves, moves);
    }
}

TEST_F(LevelTest, ABadFileIsNamedWithItsFieldClearsTheDataKeepsTheLayoutAndGoalsAndDoesNotStart) {
    // Each text is paired with a part of the message it must cause. The entry "4, 4" names one
    // colour twice and so counts as a single colour; 18446744073709551615 is the largest unsigned
    // 64-bit value and can't fit in an int.
    const std::pair<std::string, const char*> cases[] = {
        {levelWith(R"({"gridRow": 0})"), "gridRow"},
        {levelWith(R"({"gridColumn": 32})"), "gridColumn"},
        {levelWith(R"({"colorsEnum": "1,7"})"), "colorsEnum"},
        {levelWith(R"({"colorsEnum": "1,,2"})"), "colorsEnum"},
        {levelWith(R"({"colorsEnum": "4, 4"})"), "pieces of one colour"},
        {levelWith(R"({"moves": "many"})"), "moves"},
        {levelWith(R"({"moves": 2147483647})"), "moves"},
        {levelWith(R"({"reward": -5000})"), "reward"},
        {levelWith(R"({"reward": 18446744073709551615})"), "reward"},
        {levelWith(R"({"dropDowns": [{"probability": 0.5}]})"), "dropDowns[0].probability"},
        {levelWith(R"({"moves": 1, "layout": 5})"), "layout"},
        {levelWith(R"({"goalAmount1": -30})"), "goalAmount1"},
        {levelWith(R"({"goalAmount4": 0})"), "goalAmount4"},
        {levelWith(R"({"goalType3": "ELEMENT_UNICORN"})"), "goalType3"},
        {levelWith(R"({"goalType1": "", "goalType3": null, "goalType4": "NONE"})"), "no goal"},
        {"[]", "object"},
        {"{\"moves\": ", "line 1"},
    };
    // A layout of holes alone can't be confused with the one in the damaged texts, so finding it
    // later proves that it was kept.
    const std::string before = levelWith(R"({"layout": "_,_,_,_,_,_"})");
    // An unchanged token shows that the goals are still the same objects, not equal ones built
    // again.
    const auto expectTheLevelBefore = [&](const Token goal) {
        EXPECT_EQ(config.Data(), LevelConfigData{});
        EXPECT_EQ(config.levelLayout(), "_,_,_,_,_,_");
        EXPECT_EQ(config.Objective().Goals().front().token(), goal);
        EXPECT_FALSE(service.startLevel());
    };
    // Each text is tried both ways: Load returns false and logs the path and the field, while
    // LoadText throws. The good level is loaded again in between because the first failure has
    // cleared the data.
    for (const auto& [text, field] : cases) {
        config.LoadText(before, "level.json");
        const Token goal = config.Objective().Goals().front().token();
        files.write("Data/Levels/9001.json", text);
        EXPECT_FALSE(config.Load(9001, "")) << text;
        EXPECT_THAT(logged.problems.back(), AllOf(HasSubstr("Data/Levels/9001.json"), HasSubstr(field)));
        expectTheLevelBefore(goal);

        config.LoadText(before, "level.json");
        const Token loadedGoal = config.Objective().Goals().front().token();
        EXPECT_THROW(config.LoadText(text, "level.json"), engine::LoadError) << text;
        expectTheLevelBefore(loadedGoal);
    }
    config.LoadText(before, "level.json");
    const Token goal = config.Objective().Goals().front().token();
    // Neither a group file nor a plain one exists for this number, and a missing file must have
    // the same effects as a bad one.
    EXPECT_FALSE(config.Load(9002, "T"));
    EXPECT_THAT(logged.problems.back(), HasSubstr("9002"));
    expectTheLevelBefore(goal);
}

TEST_F(LevelTest, OnlyTheFirstRecordOfALayoutCountsAndItListsTheBottomRowFirst) {
    // Three columns and two rows need six cells, so the seventh, "a", is ignored like the second
    // line.
    EXPECT_TRUE(start(levelWith(R"({"layout": "c,u,d,b,n,_,a\nu,u,u,u,u,u"})")));
    EXPECT_EQ(board.picture(), "b0 n0 _ / c u d");
    // Five cells are too few, and the gap is not filled from the next record.
    EXPECT_FALSE(start(levelWith(R"({"layout": "c,u,d,b,n\nu,u,u,u,u,u"})")));
    EXPECT_THAT(logged.problems.back(), HasSubstr("5 cells"));
    EXPECT_FALSE(start(levelWith(R"({"layout": ""})")));
}

TEST_F(LevelTest, AStartSetsUpTheMovesAndTheMechanics) {
    // The moves are raised to at least 1, so 0 and -7 both start with a single move.
    for (const auto& [moves, given] : {std::pair{"0", 1}, {"-7", 1}, {"9999", 9999}}) {
        ASSERT_TRUE(start(levelWith(fmt::format(R"({{"moves": {}}})", moves).c_str()))) << moves;
        EXPECT_EQ(player.Moves, given) << moves;
    }
    EXPECT_FLOAT_EQ(board.mechanics->surpriseBox.BoosterProbability(), 0.35f);
    // Column 1 is closed to bees because the file excludes column 2, counted from 1.
    EXPECT_EQ(board.grid.Spawn(SpawningBorder::TOP, 0.5f, {0, 1}), nullptr);
    // The file allows two bees at a time, so the third spawn is refused.
    for (const bool underLimit : {true, true, false})
        EXPECT_EQ(board.grid.Spawn(SpawningBorder::TOP, 0.5f, {0, 0}) != nullptr, underLimit);
}

TEST_F(LevelTest, AReplayStartsItsGoalsAfreshButCountsTheGrassOnTheBoard) {
    ASSERT_TRUE(start(kLevel));
    // This takes one firefly off the goal; the second start must bring it back to 9.
    config.Objective().MeasureGoal({ElementType::FIREFLY});
    ASSERT_TRUE(service.startLevel());
    EXPECT_EQ(config.Objective().getGoalRest({ElementType::FIREFLY}), 9);
    // The layout already holds one cell of grass, which leaves 5 of 6. It must be counted afresh
    // on each start, or the replay would show 4.
    EXPECT_EQ(config.Objective().getGoalRest({ElementType::SPREADING_GRASS}), 5);
}

// The pairs stand on both sides of each threshold: the boosters unlock at levels 5, 7 and 17, by
// the player's own level and not the 12 in the file.
TEST_F(LevelTest, HandBoostersUnlockWithThePlayersLevel) {
    const std::vector all{BoosterType::HUMMER, BoosterType::BRUSH, BoosterType::BOWL};
    for (const auto [level, unlocked] : {std::pair{4, 0}, {5, 1}, {6, 1}, {7, 2}, {16, 2}, {17, 3}}) {
        player.LevelNumber = level;
        // The list grows with every start, so it must be emptied to show this level's boosters
        // alone.
        assets.types.clear();
        start(kLevel);
        EXPECT_EQ(assets.types, std::vector(all.begin(), all.begin() + unlocked)) << level;
    }
}

TEST_F(LevelTest, MutatedFilesAreRefusedOrBuildASoundBoard) {
    constexpr std::string_view kScraps[] = {",",           "\"",     "[",   "{",   "-",   "9",    "1e999",  "\\n",
                                            "\\u00e9",     "\xff",   "_",   ".",   "p",   "y",    "l",      "a",
                                            "j",           "JP",     "SPD", "PLN", "GSR", "CA22", "BUBBLE", "FRUPLA",
                                            "BUCSHF99999", "LEPERA", "KF",  "q3",  "FL",  "i",    "TH"};
    // A fixed seed makes a failing round repeat exactly.
    engine::Random random(7);
    int built = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text(kLevel);
        for (int edits = random.range(1, 7); edits > 0; --edits) {
            // Odd rounds edit only from the layout onwards, where damage often leaves valid JSON
            // and so reaches the code that builds the board; even rounds may hit any part of the
            // text.
            const int from = round % 2 ? static_cast<int>(kLevel.find(".1SPRDJ")) : 0;
            const int at = random.range(std::min(from, static_cast<int>(text.size())), static_cast<int>(text.size()));
            text.replace(at, random.range(0, 2), kScraps[random.range(0, static_cast<int>(std::size(kScraps)))]);
        }
        try {
            // A level that loads but does not start counts neither as built nor as refused.
            if (!start(text)) continue;
            ++built;
            ASSERT_EQ(findInconsistencies(board), "") << text;
        } catch (const engine::LoadError&) {
            ++refused;
        }
    }
    // Without these floors the test could pass with nearly all texts falling on one side, leaving
    // the other hardly tried.
    EXPECT_GT(built, 300);
    EXPECT_GT(refused, 300);
}

}  // namespace

}  // namespace quillo
