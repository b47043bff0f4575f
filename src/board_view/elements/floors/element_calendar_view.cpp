/*
 * Plays the burst from its template when destroyed, and leaves the end of the destruction to the
 * inherited finishDestroyingSoon.
 */
#include "board_view/elements/floors/element_calendar_view.h"

#include "engine/resources/fields.h"

namespace quillo {

void ElementCalendarView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("destroyEffect", destroyEffect);
}

void ElementCalendarView::startDestroying() {
    playBurst(destroyEffect);
    finishDestroyingSoon();
}

}  // namespace quillo
