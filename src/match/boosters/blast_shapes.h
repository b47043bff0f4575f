#pragma once

#include <initializer_list>

#include "board/cell.h"

/// The cells that blasts cover, in the order they are hit. Holes are among them; positions off the board may be.
namespace quillo {

class Grid;

CellRCList GetRowCells(const Grid& grid, int row);
CellRCList GetColumnCells(const Grid& grid, int column);
CellRCList GetTriRowCells(const Grid& grid, int row);
CellRCList GetTriColumnCells(const Grid& grid, int column);
/// Everything within `distance` rows and columns of the centre, column by column.
CellRCList GetSquareCells(CellRC center, int distance);
/// The four diagonal rays, without the centre.
CellRCList GetDiagonalCells(const Grid& grid, CellRC center);
CellRCList joinCells(std::initializer_list<CellRCList> shapes);

}  // namespace quillo
