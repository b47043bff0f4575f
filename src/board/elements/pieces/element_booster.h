/*
 * Declares the booster pieces: one base that answers hits, a template for boosters that differ
 * only in their two kinds, and one class that adds a colour. In the base onHit() is private and
 * final, so these boosters all react to hits the same way, by calling the virtual activate(). A
 * booster changes its effect by overriding that method alone. The element kind goes to
 * ElementAbstract, while the booster kind stays here for whoever reads boosterType().
 */
#pragma once

#include "board/elements/element_abstract.h"

namespace quillo {

/// A booster piece. Any hit but that of a match sets it off; its command then clears it.
class ElementBoosterAbstract : public ElementAbstract, public IBoostable {
public:
    // Together with asElement() this lets code that holds one interface reach the other, as
    // HitSender does to fill both of its pointers.
    IBoostable* asBoostable() final { return this; }
    IElement* asElement() final { return this; }
    BoosterType boosterType() const final { return kind; }
    bool IsMovable() const final { return true; }
    bool IsShuffling() const final { return false; }
    void activate(IElement* activator, std::optional<CellRC> rc) override;

protected:
    ElementBoosterAbstract(Board& owner, ElementType elementType, BoosterType booster)
        : ElementAbstract(owner, elementType), kind(booster) {}

private:
    bool onHit(const HitSender& sender) final;

    BoosterType kind;
};

/// A booster piece that is nothing but its two kinds.
template <ElementType Element, BoosterType Booster>
class ElementBooster final : public ElementBoosterAbstract {
public:
    explicit ElementBooster(Board& owner) : ElementBoosterAbstract(owner, Element, Booster) {}
};

using ElementBoosterStripeHorizontal =
    ElementBooster<ElementType::BOOSTER_STRIPE_HORIZONTAL, BoosterType::STRIPE_HORIZONTAL>;
using ElementBoosterStripeVertical = ElementBooster<ElementType::BOOSTER_STRIPE_VERTICAL, BoosterType::STRIPE_VERTICAL>;
using ElementBoosterDiagonals = ElementBooster<ElementType::BOOSTER_DIAGONALS, BoosterType::DIAGONALS>;
using ElementBoosterSquare = ElementBooster<ElementType::BOOSTER_SQUARE, BoosterType::SQUARE>;
using QuilloElementBoosterFlyer = ElementBooster<ElementType::BOOSTER_FLYER, BoosterType::FLYER>;

/// The booster that clears every element of its own colour.
class ElementBoosterSuperColor final : public ElementBoosterAbstract, public IElementColorable {
public:
    explicit ElementBoosterSuperColor(Board& owner)
        : ElementBoosterAbstract(owner, ElementType::BOOSTER_SUPER_COLOR, BoosterType::SUPER_COLOR) {}

    IElementColorable* asColorable() override { return this; }
    void onInstantiated() override;
    // The colour is part of the descriptor, though LevelGoal::accepts() compares colours only for
    // plain pieces.
    GoalDescriptor goalDescriptor() const override { return {Type(), static_cast<int>(Color())}; }
    ElementData toElementData() const override;
    void activate(IElement* activator, std::optional<CellRC> rc) override;
};

}  // namespace quillo
