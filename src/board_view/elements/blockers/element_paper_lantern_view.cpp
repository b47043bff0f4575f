/*
 * Lights or darkens the lantern by its charge, where 0 means lit. `init` goes straight to the
 * resting state, while `onChanged` plays the passage to it first.
 */
#include "board_view/elements/blockers/element_paper_lantern_view.h"

#include "engine/resources/fields.h"

namespace quillo {
namespace {

constexpr int kLightOn = 0;

}  // namespace

void ElementPaperLanternView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psLightUp", psLightUp);
}

void ElementPaperLanternView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    if (data.charge == kLightOn) {
        loop("idle_on");
    } else {
        play("idle_off");
    }
}

void ElementPaperLanternView::onChanged(const ElementData& data) {
    // The new charge alone chooses the passage; the state before is not looked at.
    if (data.charge == kLightOn) {
        playThenLoop("off_on", "idle_on");
        playBurst(psLightUp);
    } else {
        // "idle_off" waits for the end of "on_off", or it would cut the dimming short.
        play("on_off", [this] { play("idle_off"); });
    }
    ElementSpecialView::onChanged(data);
}

}  // namespace quillo
