/*
 * Hands out elements by taking one from the pool of the wanted kind and then setting the charge or
 * colour that the caller asked for. The create methods all reach the pools through
 * getElementInstance. Colours come from availableColors, which SetAvaialableColors fills and
 * RandomColor draws from; until a colour is enabled there, a request for ElementColor::NONE stays
 * NONE.
 */
#include "board/element_creator.h"

#include <algorithm>

#include "board/element_kinds.h"
#include "board/elements/element_abstract.h"
#include "engine/base/random.h"

namespace quillo {

namespace {

constexpr float VERTICA_STRIPE_BOOSTER_PROBABILITY = 0.5f;

constexpr std::pair<BoosterType, ElementType> kBoosterPieces[] = {
    {BoosterType::STRIPE_HORIZONTAL, ElementType::BOOSTER_STRIPE_HORIZONTAL},
    {BoosterType::STRIPE_VERTICAL, ElementType::BOOSTER_STRIPE_VERTICAL},
    {BoosterType::DIAGONALS, ElementType::BOOSTER_DIAGONALS},
    {BoosterType::SQUARE, ElementType::BOOSTER_SQUARE},
    {BoosterType::FLYER, ElementType::BOOSTER_FLYER},
    {BoosterType::SUPER_COLOR, ElementType::BOOSTER_SUPER_COLOR},
};

}  // namespace

ElementCreator::ElementCreator(Board& board) {
    pools.reserve(kElementTypeCount);
    // Pools are added in enum order, since getElementPool uses the type's value as the index. No
    // element is made yet.
    for (const auto& [name, type] : kElementTypes) pools.emplace_back(board, type);
}

void ElementCreator::Recycle() {
    for (ElementPool& pool : pools) pool.Recycle();
}

IElement* ElementCreator::getElementInstance(ElementType type) {
    return &getElementPool(type).GetInstance();
}

IElement* ElementCreator::createResistibleElement(ElementType type, int charge) {
    IElement* element = getElementInstance(type);
    // A kind that is not resistible ignores the charge and is returned as the pool gave it.
    if (IElementResistible* resistible = element->asResistible()) resistible->initCharge(charge);
    return element;
}

IElement* ElementCreator::createSimpleElement(ElementColor color) {
    return createColoredElement(ElementType::SIMPLE, color);
}

IElement* ElementCreator::createColoredElement(ElementType type, ElementColor color) {
    IElement* element = getElementInstance(type);
    EnsureElementColor(*element, color);
    return element;
}

IElement* ElementCreator::createBooster(BoosterType boosterType) {
    for (const auto& [booster, type] : kBoosterPieces) {
        if (booster == boosterType) return getElementInstance(type);
    }
    return nullptr;
}

BoosterType ElementCreator::randomStripeBoosterType() {
    // A draw of 0.3 gives a vertical stripe, one of 0.7 a horizontal one.
    const bool isVertical = engine::random().range(0.0f, 1.0f) < VERTICA_STRIPE_BOOSTER_PROBABILITY;
    return isVertical ? BoosterType::STRIPE_VERTICAL : BoosterType::STRIPE_HORIZONTAL;
}

void ElementCreator::SetAvaialableColors(std::span<const int> collection) {
    static constexpr int kAllColors[ELEMENT_COLORS_MAX] = {1, 2, 3, 4, 5, 6};
    availableColors.clear();
    // Going through SetColorEnabled drops NONE and repeats, so {3, 3, 5} enables 3 and 5.
    for (const int color : collection.empty() ? kAllColors : collection)
        SetColorEnabled(static_cast<ElementColor>(color), true);
}

void ElementCreator::SetColorEnabled(ElementColor color, bool enable) {
    if (!enable) {
        std::erase(availableColors, color);
    } else if (color != ElementColor::NONE && std::ranges::count(availableColors, color) == 0) {
        availableColors.push_back(color);
    }
}

ElementColor ElementCreator::RandomColor() {
    if (availableColors.empty()) return ElementColor::NONE;
    return availableColors[engine::random().range(0, static_cast<int>(availableColors.size()))];
}

void ElementCreator::EnsureElementColor(IElement& element, ElementColor color) {
    // EnsureColor runs only for a colourable element, so other kinds use up no random draw.
    if (IElementColorable* colorable = element.asColorable()) colorable->SetColor(EnsureColor(color));
}

}  // namespace quillo
