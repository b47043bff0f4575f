/*
 * Shows the nest sprite whose index is the charge, at init and on each change; a charge without a
 * sprite leaves the picture alone.
 */
#include "board_view/elements/creatures/element_nest_view.h"

#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {

void ElementNestView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("skin", skin);
    fields.field("nestStates", nestStates);
}

void ElementNestView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    showCharge(skin, nestStates, data.charge);
}

void ElementNestView::onChanged(const ElementData& data) {
    // Comes before the base call, which reports the change as done.
    showCharge(skin, nestStates, data.charge);
    ElementSpecialView::onChanged(data);
}

}  // namespace quillo
