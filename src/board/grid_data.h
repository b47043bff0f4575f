#pragma once

#include <vector>

#include "board/element_data.h"

namespace quillo {

/// One position of the board. Positions outside the board count as holes.
struct CellData {
    CellRC rc;
    bool isHole = false;
    bool hasTopHole = false;
    bool hasRightHole = false;
    bool hasLeftHole = false;
    bool hasBottomHole = false;
    bool hasTopLeftHole = false;
    bool hasTopRightHole = false;
    bool hasBottomLeftHole = false;
    bool hasBottomRightHole = false;
};

/// The snapshot of a whole board.
struct GridData {
    int rowCount = 0;
    int columnCount = 0;
    std::vector<CellData> cells;        ///< Every position, holes included, row by row from the top left.
    std::vector<ElementData> elements;  ///< Every element that stands on the board, on either layer.

    bool IsTheTopMostCell(CellRC rc) const {
        for (const CellData& cell : cells) {
            if (cell.rc.column == rc.column && cell.rc.row < rc.row) return false;
        }
        return true;
    }
};

}  // namespace quillo
