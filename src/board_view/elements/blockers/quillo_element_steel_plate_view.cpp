/*
 * Plays the burst `psDestroy` as the plate breaks, then leaves the rest to the base class.
 */
#include "board_view/elements/blockers/quillo_element_steel_plate_view.h"

#include "engine/resources/fields.h"

namespace quillo {

void QuilloElementSteelPlateView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psDestroy", psDestroy);
}

void QuilloElementSteelPlateView::startDestroying() {
    playBurst(psDestroy);
    ElementSpecialView::startDestroying();
}

}  // namespace quillo
