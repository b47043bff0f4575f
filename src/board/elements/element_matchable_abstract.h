#pragma once

#include "board/elements/element_abstract.h"

namespace quillo {

/// An element that is cleared by a match it belongs to, or by a booster.
class ElementMatchableAbstract : public ElementAbstract, public IElementMatchable {
public:
    IElementMatchable* asMatchable() final { return this; }
    /// Here it matches its own kind only.
    bool Matches(IElement& pattern) override { return pattern.Type() == Type(); }

protected:
    using ElementAbstract::ElementAbstract;

    bool onHit(const HitSender& sender) override;
};

/// An element that matches any other matchable element of its colour.
class ElementColorableAbstract : public ElementMatchableAbstract, public IElementColorable {
public:
    IElementColorable* asColorable() final { return this; }
    bool Matches(IElement& pattern) final;
    void onInstantiated() override;
    GoalDescriptor goalDescriptor() const override { return {Type(), static_cast<int>(Color())}; }
    ElementData toElementData() const override;

protected:
    using ElementMatchableAbstract::ElementMatchableAbstract;
};

/// A coloured piece that falls and may be swapped.
class ElementSimpleAbstract : public ElementColorableAbstract {
public:
    bool IsMovable() const final { return true; }

protected:
    using ElementColorableAbstract::ElementColorableAbstract;
};

}  // namespace quillo
