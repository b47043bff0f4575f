/*
 * The cage owns the element it holds: breaking hands that element its cell, while removal with it
 * still inside deletes it from the grid.
 */
#include "board/elements/covers/element_cage_abstract.h"

#include "board/board.h"

namespace quillo {

ElementData ElementCageAbstract::toElementData() const {
    ElementData data = ElementResistibleAbstract::toElementData();
    if (getProtegee()) {
        const ElementData held = getProtegee()->toElementData();
        data.child = held;
        // Lifts the held element's own child up one level, as with a cage inside a cage.
        data.grandchild = held.child;
    }
    return data;
}

void ElementCageAbstract::resist(IElement* activator) {
    if (GetCharge() > 0) return ElementResistibleAbstract::resist(activator);

    IElement* freed = getProtegee();
    // Let go first, since OnRemoveComplete() deletes whatever is still held.
    setProtegee(nullptr);
    giveWayTo(freed);
    board.view->DeleteCage(token());
}

void ElementCageAbstract::OnRemoveComplete() {
    ElementResistibleAbstract::OnRemoveComplete();
    board.grid.DeleteElement(getProtegee());
    setProtegee(nullptr);
}

bool ElementJellyChain::Matches(IElement& pattern) {
    IElementMatchable* held = getProtegee() ? getProtegee()->asMatchable() : nullptr;
    return held && held->Matches(pattern);
}

bool ElementJellyChain::onHit(const HitSender& sender) {
    // Refuses a match that does not include the chain itself.
    if (sender.matches && !sender.matches->Contains(this)) return false;
    return ElementCageAbstract::onHit(sender);
}

}  // namespace quillo
