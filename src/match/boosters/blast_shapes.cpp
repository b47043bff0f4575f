/*
 * Lists board positions for each blast shape, rays being cut by the grid and squares not.
 */
#include "match/boosters/blast_shapes.h"

#include "board/grid.h"

namespace quillo {
namespace {

// Stops at the first position for which the grid has no cell. If that is the first one, nothing is
// added, which is how the triple shapes cope with a missing neighbour row or column.
void appendRay(CellRCList& cells, const Grid& grid, CellRC first, CellRC step) {
    for (CellRC rc = first; grid.hasCell(rc); rc = rc + step) cells.push_back(rc);
}

}  // namespace

CellRCList GetRowCells(const Grid& grid, int row) {
    CellRCList cells;
    cells.reserve(grid.ColumnCount());
    appendRay(cells, grid, {row, 0}, {0, 1});
    return cells;
}

CellRCList GetColumnCells(const Grid& grid, int column) {
    CellRCList cells;
    cells.reserve(grid.RowCount());
    appendRay(cells, grid, {0, column}, {1, 0});
    return cells;
}

CellRCList GetTriRowCells(const Grid& grid, int row) {
    return joinCells({GetRowCells(grid, row - 1), GetRowCells(grid, row), GetRowCells(grid, row + 1)});
}

CellRCList GetTriColumnCells(const Grid& grid, int column) {
    return joinCells(
        {GetColumnCells(grid, column - 1), GetColumnCells(grid, column), GetColumnCells(grid, column + 1)});
}

// Takes no grid, so near an edge the result holds positions off the board. Distance 1 gives 9
// positions, distance 2 gives 25.
CellRCList GetSquareCells(CellRC center, int distance) {
    const int side = 2 * distance + 1;
    CellRCList cells;
    cells.reserve(side * side);
    for (int column = -distance; column <= distance; ++column) {
        for (int row = -distance; row <= distance; ++row) cells.push_back(center + CellRC{row, column});
    }
    return cells;
}

CellRCList GetDiagonalCells(const Grid& grid, CellRC center) {
    constexpr CellRC kSteps[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    CellRCList cells;
    for (const CellRC step : kSteps) appendRay(cells, grid, center + step, step);
    return cells;
}

// Keeps duplicates: a row joined with a column has their crossing twice. Callers must cope with
// that.
CellRCList joinCells(std::initializer_list<CellRCList> shapes) {
    CellRCList cells;
    for (const CellRCList& shape : shapes) cells.insert(cells.end(), shape.begin(), shape.end());
    return cells;
}

}  // namespace quillo
