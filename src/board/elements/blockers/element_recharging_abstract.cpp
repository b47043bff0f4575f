/*
 * Gives the lamp a random colour and writes it into its element data.
 */
#include "board/elements/blockers/element_recharging_abstract.h"

#include "engine/base/random.h"

namespace quillo {

void ElementPaperLanternLamp::onInstantiated() {
    ElementRechargingAbstract::onInstantiated();
    // Drawn afresh at each call, so an earlier colour is not kept.
    color = static_cast<LanternColor>(engine::random().range(0, ColorsMax));
}

ElementData ElementPaperLanternLamp::toElementData() const {
    ElementData data = ElementRechargingAbstract::toElementData();
    data.color = static_cast<int>(color);
    return data;
}

}  // namespace quillo
