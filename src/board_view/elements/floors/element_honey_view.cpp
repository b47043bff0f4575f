/*
 * Plays its "Spawn" animation on every init, once the base has taken the data, and a burst from
 * its template when it is destroyed.
 */
#include "board_view/elements/floors/element_honey_view.h"

#include "engine/resources/fields.h"

namespace quillo {

void ElementHoneyView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psHoneyDestroy", psHoneyDestroy);
}

void ElementHoneyView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    play("Spawn");
}

void ElementHoneyView::startDestroying() {
    playBurst(psHoneyDestroy);
    finishDestroyingSoon();
}

}  // namespace quillo
