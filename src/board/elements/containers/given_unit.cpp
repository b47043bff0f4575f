/*
 * Puts the unit on the grid, active and discarded, files it under a new activity and measures its
 * goal.
 */
#include "board/elements/containers/given_unit.h"

#include "board/board.h"

namespace quillo {

GivenUnit giveUnit(Board& board, IElement& unit, std::string_view activityName) {
    board.grid.AddElement(&unit);
    unit.SetElementActive();
    unit.Discard();
    board.activities.Create(activityName)->Add(&unit);
    return {unit.toElementData(), board.MeasureGoal(unit.goalDescriptor(), false)};
}

}  // namespace quillo
