#pragma once

#include <span>

#include "board/element_pool.h"

namespace quillo {

/// Makes elements from their pools and draws the level's colours. A kind that has a mechanic is made by that mechanic.
///
/// An element that is made and then not placed must be given to Grid::DeleteElement.
class ElementCreator {
public:
    static constexpr int ELEMENT_COLORS_MAX = 6;

    explicit ElementCreator(Board& board);

    ElementPool& getElementPool(ElementType type) { return pools[static_cast<std::size_t>(type)]; }
    /// Lets the pools hand out again what has been deleted so far.
    void Recycle();

    /// An element of the kind at its full charge and without a colour. ElementType::NONE gives a spawn placeholder.
    IElement* getElementInstance(ElementType type);
    IElement* createResistibleElement(ElementType type, int charge);
    /// An element of a coloured kind; ElementColor::NONE draws the colour.
    IElement* createColoredElement(ElementType type, ElementColor color);
    IElement* createSimpleElement(ElementColor color);

    /// Null unless the type is one of the six board boosters.
    IElement* createBooster(BoosterType boosterType);
    BoosterType randomStripeBoosterType();
    IElement* createRandomStripeBooster() { return createBooster(randomStripeBoosterType()); }

    /// An empty list enables all six colours.
    void SetAvaialableColors(std::span<const int> collection);
    void SetColorEnabled(ElementColor color, bool enable);
    const std::vector<ElementColor>& GetAvaialableColors() const { return availableColors; }
    /// NONE while no colour is enabled.
    ElementColor RandomColor();
    ElementColor EnsureColor(ElementColor color) { return color == ElementColor::NONE ? RandomColor() : color; }
    void EnsureElementColor(IElement& element, ElementColor color);

private:
    std::vector<ElementPool> pools;
    std::vector<ElementColor> availableColors;
};

}  // namespace quillo
