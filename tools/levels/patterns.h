#pragma once

#include <span>

namespace quillo::leveltool {

/// Where a cell lies on its board, in cells. It is the same for the cell's mirror image, so every pattern is symmetric.
struct Place {
    int x = 0;      ///< From the middle column.
    int y = 0;      ///< From the middle row.
    int side = 0;   ///< From the nearer side.
    int up = 0;     ///< From the bottom row.
    int down = 0;   ///< From the top row.
    int below = 0;  ///< The cells under it in its column.
    int above = 0;  ///< The cells over it.
    bool isOnRim = false;
};

/// How deep a place lies in a figure of some size, from 1 to kLargestPattern: 1 on its edge, 0 or less outside it.
using Pattern = int (*)(const Place& place, int size);
inline constexpr int kLargestPattern = 4;

/// Figures for many of a kind.
std::span<const Pattern> areaPatterns();
/// A few separate cells.
std::span<const Pattern> spotPatterns();
/// Some of the columns' highest cells, and some of their lowest.
std::span<const Pattern> topPatterns();
std::span<const Pattern> bottomPatterns();

}  // namespace quillo::leveltool
