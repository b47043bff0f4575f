/*
 * Checks the top element over the cells a calendar covers and refuses the clear if one is a bush
 * or a stone.
 */
#include "board/elements/floors/element_calendar.h"

#include "board/board.h"

namespace quillo {

bool ElementCalendar::canClear() const {
    bool isUncovered = true;
    board.grid.ForEachElementCell(*this, [&](CellHolder cell) { isUncovered &= CheckAboveCellOnClear(cell.rc); });
    return isUncovered;
}

bool ElementCalendar::CheckAboveCellOnClear(CellRC rc) const {
    IElement* above = board.grid.getTopElement(rc);
    // A cage is looked through, so a caged stone still covers the calendar; an empty cell or cage
    // doesn't.
    if (above && above->asCageable()) above = above->asCageable()->getProtegee();
    return !above || (above->Type() != ElementType::BLOCKER_BUSH && above->Type() != ElementType::BLOCKER_STONE);
}

}  // namespace quillo
