#include "board/mechanics/mechanic_sinker.h"

#include <utility>

#include "board/board.h"
#include "board/elements/travellers/sinkers.h"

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
    if (nest->isFull()) nestsToRemove.push_back(nest->token());
    return nest;
}

void MechanicEggNest::clear() {
    forEachListed([this](ElementAbstract& egg) {
        if (egg.IsActive() || !egg.Holder().IsValid()) return;
        auto* nest = dynamic_cast<ElementEggNest*>(board.grid.getTopElement(egg.RC().down()));
        if (!nest && !isAtBottom(egg)) return;

        collect(egg);
        if (!nest || nest->isFull()) return;
        nest->CatchEgg();
        if (nest->isFull()) nestsToRemove.push_back(nest->token());
    });
}

void MechanicEggNest::onRelease() {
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
