/*
 * Turns levels written as text into the JSON of a level file, and draws random levels from a seed.
 * A random level is first written in the same board notation as a hand-written one, so both pass
 * through json(). LevelDraw takes its choices one after another from a single generator, which
 * makes the order of the draws part of what a seed means: adding or moving a draw changes the
 * levels that existing seeds give.
 */
#include "support/game/test_level.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>
#include <sstream>

#include "engine/base/random.h"

namespace quillo {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows parseRows(const std::string& board) {
    // Starting with one row means that even an empty board has a first row, which json() reads for
    // the column count. "a - / b" gives the rows {"a", ""} and {"b"}.
    Rows rows(1);
    std::istringstream words(board);
    for (std::string word; words >> word;) {
        if (word == "/") {
            rows.emplace_back();
        } else {
            rows.back().push_back(word == "-" ? "" : word);
        }
    }
    return rows;
}

/// Kinds that belong together, with the goal and the spawn rule that go with them.
struct Feature {
    // Either list may be empty, and then drawCell() takes nothing from it. A null goal or dropDown
    // means that the feature brings none.
    std::vector<const char*> tops;
    std::vector<const char*> floors;
    const char* goal = nullptr;
    const char* dropDown = nullptr;
};

const Feature kBoosters{{"^", ">", "@", "o", "RSHP", "r"}};

// A code that is listed twice is drawn twice as often: with "K1" and three times "KF", three draws
// in four give "KF".
const Feature kFeatures[] = {
    kBoosters,
    {{"c"}, {}, "ELEMENT_COCOS"},
    {{"b", "b1", "b2", "n", "n3", "u"}},
    {{"STNDBL", "STNDBL2", "STNDBL4"}, {}, "ELEMENT_STONE_ROCK"},
    {{"SELPLA"}, {}, "ELEMENT_STEEL_PLATE"},
    {{"f"}, {}, "ELEMENT_COLOR_FLOWER"},
    {{"w"}, {}, "ELEMENT_COCOS", "ELEMENT_SURPRISE_BOX"},
    {{}, {"j", "j1"}, "ELEMENT_JELLY"},
    {{}, {"SPRDJ"}, "ELEMENT_SPREADING_JELLY"},
    {{"b1", "n"}, {"CA22"}, "ELEMENT_CALENDAR"},
    {{"a"}, {"h"}, "ELEMENT_HONEY", "ELEMENT_BEE"},
    {{".p", ".l", "cp", "^p", "tp", "rl", "p", "b1p"}},
    {{".1JP", ".2JP1", ".JP1", ".JP"}},
    {{".y", "z", "oy"}},
    {{"t", "s"}, {}, "ELEMENT_TURTLE", "ELEMENT_TURTLE"},
    {{"k", "k", "q", "q2", "q3"}, {}, "ELEMENT_NEST", "ELEMENT_NEST_EGG"},
    {{"LEPERA"}, {}, "ELEMENT_BUTTERFLY", "ELEMENT_BUTTERFLY"},
    {{"K1", "KF", "KF", "KF"}, {}, "ELEMENT_KAKAPO", "ELEMENT_KAKAPO_FEATHER"},
    {{"i"}, {}, "ELEMENT_CHANGING_COLOR", "ELEMENT_CHANGING_COLOR"},
    {{"O"}, {}, nullptr, "ELEMENT_CHARGING_CRYSTAL"},
    {{"d"}, {}, "ELEMENT_DJEMBE_DRUM"},
    {{"CH", "CH1"}, {}, "ELEMENT_CHEST_GEM"},
    {{"FRUPLA"}, {}, "ELEMENT_FRUIT_PLATE"},
    {{"FIFYJA"}, {}, "ELEMENT_FIREFLY", "ELEMENT_FIREFLY_JAR"},
    {{"BUCSHF99999", "BUCSHF10209"}, {}, "ELEMENT_BOOK"},
    {{"SPHBXS"}, {}, "ELEMENT_SAFEBOX_RING"},
    {{"m", "m1", "e"}, {}, "ELEMENT_PEARL"},
    {{"GSR"}},
    {{"BUBSPNG", ".BUBBLE", ".BUBBLE"}, {}, "ELEMENT_BUBBLE"},
    {{"g", "g2"}, {}, "ELEMENT_CHARGING_FLOWER"},
    {{"PAPLLR", "PAPLLB1"}, {}, "ELEMENT_PAPER_LANTERN_LAMP", "ELEMENT_PAPER_LANTERN_LAMP"},
    {{"FL", "FL1"}, {}, "ELEMENT_TORCH"},
    {{"SPD", "SPDPLN1", "SPDPLN", "PLN2", "PLN", "SPDPLN2p"}, {}, "ELEMENT_SPIDER"},
};

class LevelDraw {
public:
    explicit LevelDraw(std::uint64_t seed) : random(seed) {}

    TestLevel draw(std::span<const Feature> choices, int featureCount) {
        constexpr const char* kColors[] = {"1,2,3,4", "1,2,3,4", "1,2,4,5,6", ""};
        // Half of the levels get the colors "1,2,3,4", as that entry stands twice among four. The
        // initializers run in order, so the moves are drawn before the colors.
        TestLevel level{.moves = random.range(4, 13), .goals = {}, .colors = pick(kColors)};
        level.goals.push_back({"ELEMENT_01", random.range(10, 60)});

        // The same feature may be picked more than once, which raises its share of the cells. The
        // pointers lead into the caller's choices, which must outlive the draw.
        std::vector<const Feature*> features;
        while (std::ssize(features) < featureCount) features.push_back(&pick(choices));
        for (const Feature* feature : features) {
            const auto isListed = [&](const TestLevel::Goal& goal) { return goal.key == feature->goal; };
            // The null check has to come first, because isListed compares a string with the goal's
            // key. A goal is added with odds of 70 percent, never twice, and up to four in all
            // with the one above.
            if (feature->goal && level.goals.size() < 4 && chance(70) && std::ranges::none_of(level.goals, isListed)) {
                level.goals.push_back({feature->goal, random.range(1, 12)});
            }
            // A level gets at most one spawn rule, from the first feature that has one and passes
            // the draw.
            if (feature->dropDown && level.dropDowns.empty() && chance(70)) {
                level.dropDowns.push_back({feature->dropDown, random.range(0, 6), random.range(10, 90)});
            }
        }

        const int rows = random.range(4, 10);
        const int columns = random.range(4, 12);
        // Half of the levels have no holes; in the others, 2 to 14 percent of the cells are
        // expected to be holes.
        const int holes = chance(50) ? 0 : random.range(2, 15);
        const int density = random.range(8, 45);
        for (int row = 0; row < rows; ++row) {
            if (row > 0) level.board += "/ ";
            for (int column = 0; column < columns; ++column) {
                level.board += (chance(holes) ? "_" : drawCell(features, density)) + " ";
            }
        }
        return level;
    }

private:
    // The upper bound is exclusive, so 0 percent never succeeds and 100 always does.
    bool chance(int percent) { return random.range(0, 100) < percent; }

    // Returns what the list's index operator does, a reference for the lists used here, so that
    // draw() can keep the address of a feature. The list must not be empty.
    template <class List>
    auto pick(const List& list) -> decltype(list[0]) {
        return list[random.range(0, static_cast<int>(std::size(list)))];
    }

    std::string drawCell(const std::vector<const Feature*>& features, int density) {
        // About one cell in eight takes its top from the boosters, whatever the level's features
        // are. Top and floor are picked apart, so they may come from different features.
        const Feature& above = chance(12) ? kBoosters : *pick(features);
        const Feature& below = *pick(features);
        // Without a top the cell starts as ".", and a floor is twice as likely as a top. A cell
        // can thus read "c", ".;j" or "c;j1".
        std::string codes = !above.tops.empty() && chance(density) ? pick(above.tops) : ".";
        // Codes are found as substrings, so two of them must not spell a third where they meet.
        if (!below.floors.empty() && chance(2 * density)) codes += std::string(";") + pick(below.floors);
        return codes;
    }

    engine::Random random;
};

}  // namespace

std::string TestLevel::json() const {
    Rows rows = parseRows(board);
    // The board is written with its top row first, but the layout begins with the bottom row: "a b
    // / c d" becomes "c,d,a,b". The column count is read from one row, so all rows must be equally
    // long.
    std::ranges::reverse(rows);
    std::vector<std::string> cells;
    for (const auto& row : rows) cells.insert(cells.end(), row.begin(), row.end());

    nlohmann::ordered_json file{{"moves", moves},
                                {"colorsEnum", colors},
                                {"reward", reward},
                                {"firstStar", 100},
                                {"secondStar", 200},
                                {"thirdStar", 300},
                                {"surpriseBoosterProbability", 50},
                                {"gridRow", rows.size()},
                                {"gridColumn", rows.front().size()}};
    for (std::size_t i = 0; i < goals.size(); ++i) {
        // The keys count from 1, so the first goal fills goalType1 and goalAmount1.
        file[fmt::format("goalType{}", i + 1)] = goals[i].key;
        file[fmt::format("goalAmount{}", i + 1)] = goals[i].amount;
    }
    for (const auto& [type, concurrents, probability] : dropDowns) {
        // The first push turns the missing entry into an array; a level without spawn rules has no
        // such key.
        file["dropDowns"].push_back({{"type", type}, {"concurrents", concurrents}, {"probability", probability}});
    }
    file["layout"] = fmt::format("{}", fmt::join(cells, ","));
    return file.dump();
}

TestLevel randomLevel(std::uint64_t seed) {
    // The seed also sets the number of features, from 1 to 8: seed 10 gives 1 + 10 % 8 = 3.
    return LevelDraw(seed).draw(kFeatures, 1 + static_cast<int>(seed % 8));
}

TestLevel randomPlainLevel(std::uint64_t seed) {
    // The span holds just the boosters, which have neither floors nor a goal, so the only goal is
    // the one that draw() begins with.
    return LevelDraw(seed).draw({&kBoosters, 1}, 1);
}

}  // namespace quillo
