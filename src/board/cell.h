#pragma once

#include <vector>

namespace quillo {

/// The two layers of a cell: what lies on the floor, and what stands on it.
enum class ElementLayer { SUBSTATE, TOP };

/// The address of a cell. Row 0 is the top row, column 0 the left one. Neighbours are not checked against the board.
struct CellRC {
    static const CellRC Undefined;

    int row = 0;
    int column = 0;

    constexpr bool IsValid() const { return row >= 0 && column >= 0; }
    constexpr CellRC up() const { return {row - 1, column}; }
    constexpr CellRC down() const { return {row + 1, column}; }
    constexpr CellRC left() const { return {row, column - 1}; }
    constexpr CellRC right() const { return {row, column + 1}; }

    friend constexpr CellRC operator+(CellRC rc, CellRC step) { return {rc.row + step.row, rc.column + step.column}; }
    friend constexpr bool operator==(CellRC, CellRC) = default;
};

inline constexpr CellRC CellRC::Undefined{-1, -1};

/// One layer of one cell. An element that is off the board has the holder `Undefined`.
struct CellHolder {
    static const CellHolder Undefined;

    CellRC rc;
    ElementLayer layer = ElementLayer::TOP;

    constexpr CellHolder() = default;
    constexpr CellHolder(CellRC cell, ElementLayer cellLayer) : rc(cell), layer(cellLayer) {}
    constexpr CellHolder(int row, int column, ElementLayer cellLayer) : rc{row, column}, layer(cellLayer) {}

    constexpr bool IsValid() const { return rc.IsValid(); }

    friend constexpr bool operator==(CellHolder, CellHolder) = default;
};

inline constexpr CellHolder CellHolder::Undefined{CellRC::Undefined, ElementLayer::TOP};

/// The footprint of an element in cells. Its holder is the top-right cell.
struct ElementSize {
    static const ElementSize One;
    static const ElementSize Double;

    int width = 0;
    int height = 0;

    friend constexpr bool operator==(ElementSize, ElementSize) = default;
};

inline constexpr ElementSize ElementSize::One{1, 1};
inline constexpr ElementSize ElementSize::Double{2, 2};

/// The edge of the board that a spawning mechanic feeds.
enum class SpawningBorder { TOP = 2, BOTTOM = 4 };

using CellRCList = std::vector<CellRC>;
using GridCellHolderList = std::vector<CellHolder>;

/// The cells that a moving element passes, in order; the last is where it ends.
using RouteList = std::vector<CellHolder>;

}  // namespace quillo
