/*
 * Holds a spreader at charge 0 until its release, then refills it and lets its mechanic spread.
 */
#include "board/elements/spreaders/element_spreadable_abstract.h"

#include "board/board.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

void ElementSpreadableAbstract::resist(IElement* activator) {
    // With charge left, the hit is handled by the base class; only at 0 does the wait begin.
    if (GetCharge() > 0) return ElementChargeableAbstract::resist(activator);
    retain();
    SetActionComplete();
}

void ElementSpreadableAbstract::onRetain() {
    board.view->onElementBeforeSpread(toElementData());
    mechanic().retain();
}

void ElementSpreadableAbstract::onRelease() {
    // Refilled before spreading, so SpreadFrom() gets a spreader that is already recharged.
    SetCharge(MaxCharge());
    mechanic().SpreadFrom(*this);
}

MechanicSpreadableAbstract& ElementClam::mechanic() const {
    return board.mechanics->clamPearl;
}

MechanicSpreadableAbstract& ElementGeyser::mechanic() const {
    return board.mechanics->geyser;
}

}  // namespace quillo
