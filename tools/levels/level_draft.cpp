/*
 * Turns a draft into the text of its level file: JSON whose keys keep the order in which they are
 * added, with the colours, the excepted columns and the cells each joined into one comma-separated
 * string.
 */
#include "levels/level_draft.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ranges>

namespace quillo::leveltool {
namespace {

constexpr int kStarScorePerMove = 100;

}  // namespace

std::string LevelDraft::json() const {
    nlohmann::ordered_json file{{"level", number},
                                {"moves", moves},
                                {"reward", reward},
                                {"colorsEnum", fmt::to_string(fmt::join(colors, ","))}};
    for (int slot = 1; const Goal& goal : goals) {
        file[fmt::format("goalType{}", slot)] = goal.key;
        file[fmt::format("goalAmount{}", slot++)] = goal.amount;
    }
    // The three thresholds grow with the moves: a level of 20 moves gets 2000, 4000 and 6000.
    for (int stars = 1; const char* field : {"firstStar", "secondStar", "thirdStar"}) {
        file[field] = stars++ * moves * kStarScorePerMove;
    }
    if (spawn) {
        auto& rule = file["dropDowns"][0];
        rule = {{"type", spawn->key}, {"probability", spawn->percent}, {"concurrents", spawn->concurrents}};
        if (!spawn->exceptColumns.empty()) rule["exceptColumns"] = fmt::to_string(fmt::join(spawn->exceptColumns, ","));
    }
    if (surprisePercent > 0) file["surpriseBoosterProbability"] = surprisePercent;

    std::vector<std::string> rows;
    // A drawing holds its top row first and the file its bottom row first.
    for (const auto& row : std::views::reverse(cells)) rows.push_back(fmt::to_string(fmt::join(row, ",")));
    // The width is taken from the first row, so a drawing needs at least one.
    file["gridColumn"] = cells.front().size();
    file["gridRow"] = cells.size();
    file["layout"] = fmt::to_string(fmt::join(rows, ","));
    return file.dump(2) + "\n";
}

}  // namespace quillo::leveltool
