#pragma once

#include "board/elements/covers/element_cage_abstract.h"

namespace quillo {

/// A cage that spreads in every turn in which none of its kind breaks.
class ElementIce final : public ElementCageAbstract {
public:
    explicit ElementIce(Board& owner) : ElementCageAbstract(owner, ElementType::ICE, 0) {}

private:
    void resist(IElement* activator) override;
};

/// A source of ice that stays for good. Hitting it holds the ice back for that turn.
class ElementIceGenerator final : public ElementResistibleAbstract {
public:
    explicit ElementIceGenerator(Board& owner) : ElementResistibleAbstract(owner, ElementType::ICE_GENERATOR, 0) {}

private:
    bool canClear() const override { return false; }
    void resist(IElement* activator) override;
};

}  // namespace quillo
