#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// A cover that keeps another element off the board, and gives it the cell when it breaks.
class ElementCageAbstract : public ElementResistibleAbstract, public IElementCageable {
public:
    IElementCageable* asCageable() final { return this; }
    ElementData toElementData() const final;
    void OnRemoveComplete() final;

protected:
    using ElementResistibleAbstract::ElementResistibleAbstract;

    void resist(IElement* activator) override;
};

/// Breaks at any hit.
class ElementCage final : public ElementCageAbstract {
public:
    explicit ElementCage(Board& owner) : ElementCageAbstract(owner, ElementType::CAGE, 0) {}
};

/// Breaks only at the hit of a booster.
class ElementSteelCage final : public ElementCageAbstract {
public:
    explicit ElementSteelCage(Board& owner) : ElementCageAbstract(owner, ElementType::STEELCAGE, 0) {}

private:
    bool onHit(const HitSender& sender) override { return sender.booster && ElementCageAbstract::onHit(sender); }
};

/// Stands in matches for the piece that it holds. Those and boosters wear it down; matches beside it do not.
class ElementJellyChain final : public ElementCageAbstract, public IElementMatchable {
public:
    static constexpr int MAX_CHARGE = 1;

    explicit ElementJellyChain(Board& owner) : ElementCageAbstract(owner, ElementType::JELLY_CHAIN, MAX_CHARGE) {}

    IElementMatchable* asMatchable() override { return this; }
    bool Matches(IElement& pattern) override;

private:
    bool onHit(const HitSender& sender) override;
    bool canClear() const override { return GetCharge() == 0; }
};

}  // namespace quillo
