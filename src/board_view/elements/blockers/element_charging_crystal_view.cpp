/*
 * Shows the crystal's charge by animation and glow, where 0 means charged.
 */
#include "board_view/elements/blockers/element_charging_crystal_view.h"

#include "engine/resources/fields.h"

namespace quillo {
namespace {

constexpr int kCharged = 0;

}  // namespace

void ElementChargingCrystalView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psGlow", psGlow);
}

void ElementChargingCrystalView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    SetColor(data.color);
    play(data.charge == kCharged ? "charge idle" : "norm idle");
    // Set either way, so that a reused view does not keep its old glow.
    setGlow(data.charge == kCharged);
}

void ElementChargingCrystalView::onChanged(const ElementData& data) {
    // Any other charge leaves both the animation and the glow as they are.
    if (data.charge == kCharged) {
        play("hit");
        setGlow(true);
    }
    ElementSpecialView::onChanged(data);
}

void ElementChargingCrystalView::onFinishDestroying() {
    setGlow(false);
    ElementSpecialView::onFinishDestroying();
}

void ElementChargingCrystalView::setGlow(bool on) {
    // The field is optional; a template without a glow still works.
    if (psGlow) psGlow->setActive(on);
}

}  // namespace quillo
