/*
 * Keeps a mechanic's list of elements and each element's link back to it in step: both are set on
 * creation and both are dropped on unlisting.
 */
#include "board/mechanics/mechanic_element_abstract.h"

#include "board/board.h"

namespace quillo {

MechanicElementAbstract::MechanicElementAbstract(Board& owner, ElementType elementType)
    : board(owner), type(elementType) {
    board.grid.AddMechanic(*this);
}

ElementAbstract* MechanicElementAbstract::createListed(ElementType elementType) {
    ElementAbstract& element = board.creator.getElementPool(elementType).GetInstance();
    board.creator.EnsureElementColor(element, ElementColor::NONE);
    element.listedBy = this;
    return elements.emplace_back(&element);
}

ElementAbstract* MechanicElementAbstract::createElement(int charge) {
    ElementAbstract* element = createElement();
    // A kind that has no charge ignores the argument.
    if (IElementResistible* resistible = element->asResistible()) resistible->initCharge(charge);
    return element;
}

ElementAbstract* MechanicElementAbstract::createElement(ElementColor color) {
    ElementAbstract* element = createElement();
    // NONE keeps the colour that the element was created with.
    if (color != ElementColor::NONE) board.creator.EnsureElementColor(*element, color);
    return element;
}

void MechanicElementAbstract::unlist(ElementAbstract& element) {
    // The link is cut only if the element was in this list, so one that belongs to another
    // mechanic keeps its owner.
    if (std::erase(elements, &element) > 0) element.listedBy = nullptr;
}

void MechanicElementAbstract::reset() {
    // Each unlisting moves the next element to index 0, where the loop looks again until the list
    // is empty.
    forEachListed([this](ElementAbstract& element) { unlist(element); });
}

IElement* MechanicElementAbstract::findReplaceElement() const {
    const ElementList pieces = board.grid.findReplaceableElements(1);
    return pieces.empty() ? nullptr : pieces.front();
}

}  // namespace quillo
