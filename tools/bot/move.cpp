/*
 * Lists the turns that a board offers, and turns a tutorial step into the one turn it asks for.
 * Both answer with Move values, where an empty second cell stands for a tap. The search takes
 * pairs of neighbouring free pieces, admits a pair outright if either is a booster, and otherwise
 * asks the grid whether one of them would match in the other's place.
 */
#include "bot/move.h"

#include "board/grid.h"
#include "match/tutorial/tutorial_data.h"

namespace quillo::bot {
namespace {

IElement* freePieceAt(const Grid& grid, CellRC rc) {
    IElement* element = grid.getTopElement(rc);
    return element && element->IsPassive() && element->IsMovable() ? element : nullptr;
}

/// A quick test that spares most searches: in any match, a piece has a neighbour that matches it.
bool meetsItsLike(const Grid& grid, IElement& piece, CellRC at, IElement& displaced) {
    for (const CellRC step : Grid::Directions) {
        IElement* neighbour = grid.getTopElement(at + step);
        // After the swap, the cell that the piece leaves would hold the displaced one. Without
        // this line the piece would be compared with itself.
        if (neighbour == &piece) neighbour = &displaced;
        IElementMatchable* matchable = neighbour ? neighbour->asMatchable() : nullptr;
        if (matchable && matchable->Matches(piece)) return true;
    }
    return false;
}

bool matchesInPlaceOf(Grid& grid, IElement& piece, IElement& other) {
    return meetsItsLike(grid, piece, other.RC(), other) && grid.HasMatches(&piece, &other);
}

}  // namespace

std::vector<Move> legalMoves(Grid& grid) {
    std::vector<Move> moves;
    for (const CellRC from : grid.ActiveCells()) {
        IElement* piece = freePieceAt(grid, from);
        if (!piece) continue;
        if (piece->asBoostable()) moves.push_back({from, std::nullopt});
        // Right and down are enough: a pair to the left or above comes up when that other cell is
        // the starting one.
        for (const CellRC to : {from.right(), from.down()}) {
            IElement* other = freePieceAt(grid, to);
            if (!other) continue;
            if (piece->asBoostable() && other->asBoostable()) moves.push_back({to, from});
            if (piece->asBoostable() || other->asBoostable() || matchesInPlaceOf(grid, *piece, *other) ||
                matchesInPlaceOf(grid, *other, *piece)) {
                moves.push_back({from, to});
            }
        }
    }
    return moves;
}

std::optional<Move> tutorialMove(const TutorialData& step, const Grid& grid) {
    if (step.IsSwapType() && step.targetElementCellRC1 != step.targetElementCellRC2) {
        return Move{step.targetElementCellRC1, step.targetElementCellRC2};
    }
    for (const Token token : step.targetableTokens) {
        const IElement* element = grid.getElement(token);
        // A token may name an element that is not on the board, so the grid is asked before the
        // element is read.
        if (step.IsTapType() && grid.ContainsElement(element)) return Move{element->RC(), std::nullopt};
    }
    return std::nullopt;
}

}  // namespace quillo::bot
