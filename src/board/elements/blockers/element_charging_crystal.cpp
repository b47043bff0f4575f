/*
 * Spends the crystal's charge first, then holds the crystal with retain() and fires a square blast
 * whose own hit clears it.
 */
#include "board/elements/blockers/element_charging_crystal.h"

#include "board/board.h"

namespace quillo {

void ElementChargingCrystal::onInstantiated() {
    ElementChargeableAbstract::onInstantiated();
    SetColor(ElementColor::NONE);
}

ElementData ElementChargingCrystal::toElementData() const {
    ElementData data = ElementChargeableAbstract::toElementData();
    data.color = static_cast<int>(Color());
    return data;
}

bool ElementChargingCrystal::onHit(const HitSender& sender) {
    if (Retain()) {
        // The address of boosterSquare tells its own blast from others, so every other hit is
        // refused while the crystal waits.
        if (sender.element != &boosterSquare) return false;
        release();
        clear(true);
        return true;
    }
    // A hit without a successful match skips the colour test.
    if (sender.matches && sender.matches->Success() && colorOf(sender.matches->front()) != Color()) return false;
    return ElementChargeableAbstract::onHit(sender);
}

void ElementChargingCrystal::resist(IElement* activator) {
    if (GetCharge() > 0) return ElementChargeableAbstract::resist(activator);

    // Passive, it is marked by its own blast like everything around it.
    retain();
    SetActionComplete();
    board.boosterCommand->activate(boosterSquare, this, std::nullopt);
}

}  // namespace quillo
