#include "board/elements/element_staged_abstract.h"

#include "board/board.h"

namespace quillo {

void ElementStagedAbstract::onInstantiated() {
    ElementResistibleAbstract::onInstantiated();
    newCharge.reset();
}

void ElementStagedAbstract::resist(IElement*) {
    // Leaves the activity of the hit, which need not wait for the long animation.
    SetActionComplete();
    SetElementActive();

    ElementData change = toElementData();
    change.charge = GetCharge() > 0 ? GetCharge() - 1 : MaxCharge();
    if (GetCharge() == 0) discharge(change);
    newCharge = change.charge;
    board.view->onElementChanged(change);
}

void ElementStagedAbstract::OnActiveChanged() {
    if (IsActive() || !newCharge) return;
    initCharge(*newCharge);
    newCharge.reset();
}

}  // namespace quillo
