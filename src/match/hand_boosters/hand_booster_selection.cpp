/*
 * Holds at most one selected hand booster and reports the changes to the view. Going from HUMMER
 * to BRUSH reports HUMMER off and then BRUSH on, while clearing reports just the one that goes
 * off.
 */
#include "match/hand_boosters/hand_booster_selection.h"

#include "engine/inject/container.h"
#include "match/match_view_interface.h"

namespace quillo {

void HandBoosterSelection::inject(engine::Injector& in) {
    in(viewInterface);
}

void HandBoosterSelection::SetValue(BoosterType type) {
    if (type == handBoosterType) return;
    if (!IsEmpty()) viewInterface->handBoosterSelected(handBoosterType, false);
    handBoosterType = type;
    if (!IsEmpty()) viewInterface->handBoosterSelected(handBoosterType, true);
}

}  // namespace quillo
