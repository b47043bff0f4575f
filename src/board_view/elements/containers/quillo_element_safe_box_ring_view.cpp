/*
 * Moves the ring's node under the goal's before the hop, and runs the arrival callback when the
 * hop ends.
 */
#include "board_view/elements/containers/quillo_element_safe_box_ring_view.h"

#include "engine/scene/node.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {

void QuilloElementSafeBoxRingView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    markLeaving();
    node().setParent(&goalView.node());
    hopInto(goalView).onComplete(arrivalAt(goalView, goalData));
}

}  // namespace quillo
