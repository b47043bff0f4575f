/*
 * Runs a button's `onClick` listeners when it is pressed, provided that the control is usable at
 * the moment of the click.
 */
#include "engine/ui/button.h"

#include "engine/resources/fields.h"

namespace quillo::engine {

bool Control::usable() const {
    // The walk starts at the control's own node, so a lock beside it counts too.
    for (const Node* above = &node(); above; above = above->parent()) {
        if (const auto* lock = above->get<ControlLock>(); lock && lock->locked) return false;
    }
    return interactable && isLive() && !node().isBeingDestroyed();
}

void Control::describe(Fields& fields) {
    fields.field("interactable", interactable);
}

void Button::describe(Fields& fields) {
    Control::describe(fields);
    fields.field("onClick", onClick);
}

void Button::onPointerClick(const Pointer&) {
    if (usable()) onClick();
}

}  // namespace quillo::engine
