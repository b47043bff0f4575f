#include "board_view/elements/floors/element_jelly_view.h"

namespace quillo {

void ElementJellyView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    showCharge(skin, spriteByCharge, 0);
    ElementSpecialView::startFlyingToGoal(goalView, goalData);
}

}  // namespace quillo
