/*
 * Shows a colour change as a routine: the old skin plays "prechange", the new one "postchange",
 * and then the base onChanged reports. Destroying plays a burst and removes the view shortly
 * after.
 */
#include "board_view/elements/creatures/element_color_changing_view.h"

#include "engine/resources/fields.h"

namespace quillo {

void ElementColorChangingView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psDestroyElement", psDestroyElement);
}

void ElementColorChangingView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    SetColor(data.color);
    play("idle");
}

void ElementColorChangingView::onChanged(const ElementData& data) {
    start(change(data));
}

void ElementColorChangingView::startDestroying() {
    playBurst(psDestroyElement);
    finishDestroyingSoon();
}

// Takes a copy of the data, since the routine reads it after suspending, when the caller's object
// may be gone.
engine::Routine ElementColorChangingView::change(ElementData data) {
    co_await playPast("prechange");
    SetColor(data.color);
    co_await playPast("postchange");
    ElementSpecialView::onChanged(data);
}

}  // namespace quillo
