/*
 * Turns changes of charge into a clam's opening and shutting, and remembers the last charge so
 * that only a step from open to closed plays the shutting.
 */
#include "board_view/elements/spreaders/element_clam_view.h"

#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

enum Charge : int { kOpen, kClosed };
constexpr float kPearlSeconds = 0.5f;

}  // namespace

void ElementClamView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psHit", psHit);
}

void ElementClamView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    // Set before ResetView, so that a clam that starts closed does not play its shutting.
    lastCharge = kClosed;
    ResetView(data.charge);
}

void ElementClamView::onChanged(const ElementData& data) {
    if (data.charge == kOpen) playBurst(psHit);
    ResetView(data.charge);
    ElementSpecialView::onChanged(data);
}

void ElementClamView::ResetView(int charge) {
    if (charge == kOpen) {
        schedule(0, [this] { play("hit 1"); });
    } else if (charge == kClosed && lastCharge == kOpen && skeleton) {
        play("hit 2");
        // Holds the shutting at its start for half a second, then lets it run.
        skeleton->timeScale = 0;
        schedule(kPearlSeconds, [this] { skeleton->timeScale = 1; });
    }
    lastCharge = charge;
}

}  // namespace quillo
