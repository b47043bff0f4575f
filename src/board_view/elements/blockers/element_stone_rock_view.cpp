/*
 * Takes the ice off the key before it leaves for the goal.
 */
#include "board_view/elements/blockers/element_stone_rock_view.h"

#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {

void ElementStoneRockView::describe(engine::Fields& fields) {
    ElementChargeSkinView::describe(fields);
    fields.required("defaultSprite", defaultSprite);
}

void ElementStoneRockView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    // Set before the flight starts, so that the bare key is what flies. A view without a skin
    // flies as it is.
    if (skin) skin->setSprite(defaultSprite);
    ElementSpecialView::startFlyingToGoal(goalView, goalData);
}

}  // namespace quillo
