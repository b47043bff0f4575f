/*
 * Tracks kakapos beside the feathers that the base class lists. They are held as tokens, which are
 * looked up in the grid at each use, so one that has gone is noticed and passed over.
 */
#include "board/mechanics/mechanic_kakapo_feather.h"

#include "board/board.h"
#include "board/elements/creatures/element_kakapo.h"
#include "board/mechanics/climbing.h"
#include "engine/base/random.h"

namespace quillo {

IElement* MechanicKakapoFeather::CreateKakapo(KakapoColor color) {
    auto* kakapo = static_cast<ElementKakapo*>(board.creator.getElementInstance(ElementType::KAKAPO));
    kakapo->SetColor(color);
    kakapoGroup.push_back(kakapo->token());
    return kakapo;
}

IElement* MechanicKakapoFeather::FindKakapo() {
    // A fresh order each time makes the first kakapo that can climb a random choice.
    engine::random().shuffle(kakapoGroup);
    for (const Token token : kakapoGroup) {
        IElement* kakapo = board.grid.getElement(token);
        if (!kakapo || !TryRouteElement(board, *kakapo)) continue;
        activateRoutedElements(board);
        return kakapo;
    }
    return nullptr;
}

bool MechanicKakapoFeather::CheckKakapoOnQuit(const IElement& kakapo) const {
    // One that still has a route has yet to be moved, so it is not at rest.
    return kakapo.IsPassive() && !board.routes.Contains(&kakapo) && isAtTop(board, kakapo);
}

void MechanicKakapoFeather::clear() {
    std::erase_if(kakapoGroup, [this](Token token) {
        IElement* kakapo = board.grid.getElement(token);
        if (!kakapo) return true;
        if (!CheckKakapoOnQuit(*kakapo)) return false;
        // Collected here, then dropped from the group by the return value.
        kakapo->clear(true);
        return true;
    });
}

}  // namespace quillo
