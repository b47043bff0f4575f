/*
 * Marks a point in the world with bobbing arrows until they are hidden. To move arrows that
 * already show, call Hide first, then Show with the new point.
 */
#include "rooms/tutorials/quillo_stuff_selection_second.h"

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "rooms/tutorials/tutorial_arrow.h"

namespace quillo {

void QuilloStuffSelectionSecond::describe(engine::Fields& fields) {
    fields.field("tutorialArrows", tutorialArrows);
    fields.field("transformObg", transformObg);
}

void QuilloStuffSelectionSecond::Show(Vec2 worldPoint) {
    if (!tutorialArrows || tutorialArrows->activeSelf()) return;
    tutorialArrows->setActive(true);
    // Moves the parent, since the bobbing works on the arrows' own position.
    tutorialArrows->parent()->setWorldPosition(worldPoint);
    keepBobbing(*tutorialArrows);
}

void QuilloStuffSelectionSecond::Show() {
    if (transformObg) Show(transformObg->worldPosition());
}

void QuilloStuffSelectionSecond::Hide() {
    VoskUtil::Hide(tutorialArrows);
}

}  // namespace quillo
