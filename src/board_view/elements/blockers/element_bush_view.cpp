/*
 * Picks the bush's animations and bursts by its charge, which falls from 2 (fenced) through 1
 * (flowering) to 0 (bare).
 */
#include "board_view/elements/blockers/element_bush_view.h"

#include "engine/resources/fields.h"

namespace quillo {
namespace {

enum Charge : int { kBare, kFlowering, kFenced };

}  // namespace

void ElementBushView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psFenceDestroy", psFenceDestroy);
    fields.field("psFlowerBushDestroy", psFlowerBushDestroy);
    fields.field("psBushDestroy", psBushDestroy);
}

void ElementBushView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    play(data.charge == kFenced ? "fence idle" : data.charge == kFlowering ? "flower idle" : "bush idle");
}

void ElementBushView::onChanged(const ElementData& data) {
    // The charge is the one left after the hit: 1 means that the fence has just gone, 0 the
    // flowers. Other values play nothing here.
    if (data.charge == kFlowering) {
        play("fence hit");
        playBurst(psFenceDestroy);
    } else if (data.charge == kBare) {
        play("flower hit");
        playBurst(psFlowerBushDestroy);
    }
    ElementSpecialView::onChanged(data);
}

void ElementBushView::startDestroying() {
    playBurst(psBushDestroy);
    // Replaces the base class's way of destroying, and does not depend on whether the burst
    // played.
    finishDestroyingSoon();
}

}  // namespace quillo
