/*
 * Keeps one petal per colour, drops the one that matches the activator's colour, and clears the
 * flower when the list runs empty.
 */
#include "board/elements/blockers/element_color_flower.h"

#include <algorithm>

#include "board/board.h"

namespace quillo {

void ElementColorFlower::onInstantiated() {
    ElementResistibleAbstract::onInstantiated();
    initCharge(ElementCreator::ELEMENT_COLORS_MAX);
}

void ElementColorFlower::initCharge(int value) {
    petalsAtFirst = std::clamp(value, 0, ElementCreator::ELEMENT_COLORS_MAX);
    petals.clear();
    // Colours start at 1, so a value of 3 gives 1, 2 and 3.
    for (int color = 1; color <= petalsAtFirst; ++color) petals.push_back(static_cast<ElementColor>(color));
}

void ElementColorFlower::resist(IElement* activator) {
    const std::optional<ElementColor> color = colorOf(activator);
    // Nothing is lost to a colourless activator or to a colour whose petal is already gone.
    if (!color || std::erase(petals, *color) == 0) return SetActionComplete();
    if (petals.empty()) return clear(true);

    SetElementActive();
    ElementData change = toElementData();
    change.option = {Type(), static_cast<int>(*color)};
    board.view->onElementChanged(change);
}

}  // namespace quillo
