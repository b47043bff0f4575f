/*
 * Moves elements up their column in the grid at once, and records routes for the movement to be
 * played later.
 */
#include "board/mechanics/climbing.h"

#include "board/board.h"

namespace quillo {

bool TryRouteElement(Board& board, IElement& climber) {
    if (!climber.Holder().IsValid()) return false;
    // Holes in the column are skipped: with no cell directly above, the climber goes to the next
    // one that exists.
    CellRC rc = climber.RC().up();
    while (rc.IsValid() && !board.grid.cellExists(rc)) rc = rc.up();
    if (!rc.IsValid()) return false;

    IElement* above = board.grid.getTopElement(rc);
    const bool trades = above && above->IsMovable() && !above->IsReserved();
    if (trades) {
        board.grid.swapElement(&climber, above);
    } else if (!above) {
        board.grid.moveElement(&climber, {rc, ElementLayer::TOP});
    }
    board.routes.addRoutePoint(&climber);
    if (trades && !above->InState()) board.routes.addRoutePoint(above);
    // Also true for a climber that stayed where it was under something immovable.
    return true;
}

bool isAtTop(const Board& board, const IElement& climber) {
    return climber.Holder().IsValid() && climber.Holder() == board.grid.GetColumnTopCell(climber.RC().column);
}

void activateRoutedElements(Board& board) {
    for (int i = 0; i < board.routes.Count(); ++i) board.routes.getElementRoute(i).element->SetElementActive();
}

}  // namespace quillo
