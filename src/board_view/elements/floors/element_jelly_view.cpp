/*
 * Bursts on each change before the base handles the new data.
 */
#include "board_view/elements/floors/element_jelly_view.h"

#include "engine/resources/fields.h"

namespace quillo {

void ElementJellyView::describe(engine::Fields& fields) {
    ElementChargeSkinView::describe(fields);
    fields.field("psDestroy", psDestroy);
}

void ElementJellyView::onChanged(const ElementData& data) {
    playBurst(psDestroy);
    ElementChargeSkinView::onChanged(data);
}

void ElementJellyView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    // The tile takes on its look for charge 0 before it leaves, whatever charge it showed.
    showCharge(skin, spriteByCharge, 0);
    ElementSpecialView::startFlyingToGoal(goalView, goalData);
}

}  // namespace quillo
