#pragma once

#include "board/elements/element_abstract.h"

namespace quillo {

/// An element that boosters and matches beside it wear down: each hit takes one charge, and a hit at 0 clears it.
class ElementResistibleAbstract : public ElementAbstract, public IElementResistible {
public:
    IElementResistible* asResistible() final { return this; }
    int MaxCharge() const override { return maxCharge; }
    int GetCharge() const override { return charge; }
    void initCharge(int value) override;

    void onInstantiated() override;
    bool IsShuffling() const final { return false; }
    GoalDescriptor goalDescriptor() const override { return {Type(), 0, GetCharge()}; }
    ElementData toElementData() const override;

protected:
    ElementResistibleAbstract(Board& owner, ElementType elementType, int fullCharge)
        : ElementAbstract(owner, elementType), maxCharge(fullCharge) {}

    bool onHit(const HitSender& sender) override;
    /// Takes a hit. The activator is the booster piece or the first element of the match; null for a hand booster.
    virtual void resist(IElement* activator);
    /// Changes the charge and has the view show it.
    virtual void SetCharge(int newCharge);

    /// The colour of a hit's activator, if it has one.
    static std::optional<ElementColor> colorOf(IElement* activator);
    /// Counts one unit and sends it into its goal. Gives false when no goal wants it.
    bool throwIntoGoal();

private:
    int maxCharge;
    int charge = 0;
};

/// A resistible element that can be held for the end of the turn.
class ElementChargeableAbstract : public ElementResistibleAbstract {
public:
    void onInstantiated() override;

    bool Retain() const { return isRetained; }
    void retain();
    void release();

protected:
    using ElementResistibleAbstract::ElementResistibleAbstract;

    virtual void onRetain() {}
    virtual void onRelease() {}

private:
    bool isRetained = false;
};

}  // namespace quillo
