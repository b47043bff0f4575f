/*
 * Chooses which tile, border and corner pieces one cell shows, from the hole flags in its
 * `CellData`. `describe` binds the template's named pieces into arrays, and `init` later switches
 * those pieces. Both walk the two tables below with the same index, so a row's position ties a
 * field name, a piece and its flags together.
 */
#include "board_view/quillo_cell_view.h"

#include "engine/render/graphic.h"
#include "engine/resources/fields.h"

namespace quillo {
namespace {

using HoleFlag = bool CellData::*;

struct Side {
    const char* name;
    HoleFlag beyond;
};
constexpr Side kSides[] = {
    {"topBorder", &CellData::hasTopHole},
    {"bottomBorder", &CellData::hasBottomHole},
    {"leftBorder", &CellData::hasLeftHole},
    {"rightBorder", &CellData::hasRightHole},
};

struct Corner {
    std::string_view name;
    HoleFlag vertical;
    HoleFlag horizontal;
    HoleFlag diagonal;
};
constexpr Corner kCorners[] = {
    {"topLeft", &CellData::hasTopHole, &CellData::hasLeftHole, &CellData::hasTopLeftHole},
    {"topRight", &CellData::hasTopHole, &CellData::hasRightHole, &CellData::hasTopRightHole},
    {"bottomLeft", &CellData::hasBottomHole, &CellData::hasLeftHole, &CellData::hasBottomLeftHole},
    {"bottomRight", &CellData::hasBottomHole, &CellData::hasRightHole, &CellData::hasBottomRightHole},
};

// A hidden piece keeps its old parent; only a shown one moves to the dump.
void showIn(engine::Node& dump, engine::Node& piece, bool shown) {
    piece.setActive(shown);
    if (shown) piece.setParent(&dump);
}

}  // namespace

void QuilloCellView::describe(engine::Fields& fields) {
    fields.required("back", back);
    fields.field("shade", shade);
    // One index serves both tables and all three arrays, so each table needs four rows.
    for (std::size_t i = 0; i < borders.size(); ++i) {
        fields.required(kSides[i].name, borders[i]);
        fields.required(std::string(kCorners[i].name) + "OuterCorner", outerCorners[i]);
        fields.required(std::string(kCorners[i].name) + "InnerCorner", innerCorners[i]);
    }
}

void QuilloCellView::init(const CellData& cell, engine::Node& backDump, engine::Node& cornerDump) {
    showIn(backDump, *back, !cell.isHole);
    auto* tile = back->get<engine::Graphic>();
    // Row 2, column 3 sums to 5, which is odd, so the tile takes `shade`; row 2, column 2 keeps
    // the colour it had.
    if (tile && (cell.rc.row + cell.rc.column) % 2 == 1) tile->setColor(shade);

    for (std::size_t i = 0; i < borders.size(); ++i) {
        borders[i]->setActive(!cell.isHole && cell.*kSides[i].beyond);
        const bool vertical = cell.*kCorners[i].vertical;
        const bool horizontal = cell.*kCorners[i].horizontal;
        const bool diagonal = cell.*kCorners[i].diagonal;
        // With holes above, to the left and diagonally, a tile gets its top-left outer corner. If
        // the diagonal alone is a hole, the inner one shows instead.
        showIn(cornerDump, *outerCorners[i], diagonal && vertical && horizontal && !cell.isHole);
        showIn(cornerDump, *innerCorners[i], diagonal && !vertical && !horizontal);
    }
}

}  // namespace quillo
