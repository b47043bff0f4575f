#pragma once

#include <cmath>

#include "board/cell.h"

namespace quillo {

/// A straight way from one holder to another.
struct GridPath {
    CellHolder origin;
    CellHolder destination;

    /// Its length in cells. The two layers lie one cell apart.
    float Distance() const {
        return std::hypot(static_cast<float>(destination.rc.column - origin.rc.column),
                          static_cast<float>(destination.rc.row - origin.rc.row),
                          origin.layer == destination.layer ? 0.0f : 1.0f);
    }
};

using GridPathList = std::vector<GridPath>;

}  // namespace quillo
