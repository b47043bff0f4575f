#pragma once

#include <string>

namespace quillo::leveltool {

/// Draws the win rates in two of `check`'s tables, the greedy bot's and the random bot's, as a PNG.
void drawDifficultyChart(const std::string& greedyCsv, const std::string& randomCsv, const std::string& picture);

}  // namespace quillo::leveltool
