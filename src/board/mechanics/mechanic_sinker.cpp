/*
 * Takes sinkers off the board once they rest at the end of their way, during the cascade passes.
 * Collecting also retains the mechanic, which blocks spawning and makes sure that the release hook
 * runs. Eggs use that hook to remove full nests at the end of the turn instead of at once.
 */
#include "board/mechanics/mechanic_sinker.h"

#include <utility>

#include "board/board.h"
#include "board/elements/creatures/element_sinker_abstract.h"

namespace quillo {

bool MechanicSinker::isAtBottom(const IElement& sinker) const {
    return sinker.Holder().IsValid() && sinker.Holder() == board.grid.GetColumnBottomCell(sinker.RC().column);
}

void MechanicSinker::collect(ElementAbstract& sinker) {
    retain();
    unlist(sinker);
    sinker.clear(true);
}

void MechanicSinker::clear() {
    forEachListed([this](ElementAbstract& sinker) {
        if (sinker.IsPassive() && isAtBottom(sinker)) collect(sinker);
    });
}

IElement* MechanicEggNest::CreateNest(int charge) {
    auto* nest = static_cast<ElementEggNest*>(board.creator.createResistibleElement(ElementType::EGG_NEST, charge));
    // A nest that is created full will catch no egg that could mark it later.
    MarkNestToRemove(*nest);
    return nest;
}

void MechanicEggNest::MarkNestToRemove(const ElementEggNest& nest) {
    if (nest.isFull()) nestsToRemove.push_back(nest.token());
}

ElementEggNest* MechanicEggNest::FindNestBelowEgg(const IElement& egg) const {
    return dynamic_cast<ElementEggNest*>(board.grid.getTopElement(egg.RC().down()));
}

void MechanicEggNest::clear() {
    forEachListed([this](ElementAbstract& egg) {
        if (egg.IsActive() || !egg.Holder().IsValid()) return;
        ElementEggNest* nest = FindNestBelowEgg(egg);
        if (!nest && !isAtBottom(egg)) return;

        collect(egg);
        // An egg above a full nest is still collected, but the nest does not count it or get
        // marked a second time.
        if (!nest || nest->isFull()) return;
        nest->CatchEgg();
        MarkNestToRemove(*nest);
    });
}

void MechanicEggNest::onRelease() {
    // The exchange empties the member before the loop, so a token put back below waits for a later
    // release and is not visited again in this one.
    for (const Token token : std::exchange(nestsToRemove, {})) {
        IElement* nest = board.grid.getElement(token);
        if (board.grid.ContainsElement(nest)) {
            nest->clear(true);
        } else if (nest) {
            nestsToRemove.push_back(token);  // It waits in a cage.
        }
    }
}

}  // namespace quillo
