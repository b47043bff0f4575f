/*
 * Resets the kakapo's colour on instantiation and writes it to the data; a cleared feather is
 * first aimed at a kakapo, if one is found.
 */
#include "board/elements/creatures/element_kakapo.h"

#include "board/board.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

void ElementKakapo::onInstantiated() {
    ElementAbstract::onInstantiated();
    color = DEFAULT_COLOR;
}

ElementData ElementKakapo::toElementData() const {
    ElementData data = ElementAbstract::toElementData();
    data.color = static_cast<int>(color);
    return data;
}

void ElementKakapoFeather::clear(bool visible) {
    // A feather already in a state or pooled gets no new target.
    if (InState() || IsPooled()) return;
    if (const IElement* kakapo = board.mechanics->kakapoFeather.FindKakapo())
        board.view->SetElementTarget(token(), kakapo->token());
    ElementSimpleAbstract::clear(visible);
}

}  // namespace quillo
