#pragma once

#include <span>
#include <string>
#include <string_view>

#include "board/elements/element.h"

namespace quillo {

class Board;

/// Builds a board from cell codes. docs/levels.md lists them.
class GridPopulator {
public:
    explicit GridPopulator(Board& populated) : board(populated) {}

    /// Builds a board from one descriptor for each cell, bottom row first. Gives false, and builds nothing, for a size
    /// that the grid refuses or too few descriptors.
    bool initGrid(int rows, int columns, std::span<const std::string> gridLayout);

private:
    /// A piece of random colour and the cell that it was made for.
    struct RandomPiece {
        Token token;
        CellRC rc;
    };

    void castCell(CellRC rc, std::string_view cellDescriptors);
    void setCellElement(IElement* newElement, CellRC rc);
    /// Draws new colours for the random pieces that stand in a match.
    void validateGrid();

    Board& board;
    std::vector<RandomPiece> randomPieces;
};

}  // namespace quillo
