#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Falls with the pieces, untouched by hits, until its mechanic lets go of it at the end of its way.
template <ElementType Kind>
class ElementSinker final : public ElementAbstract {
public:
    explicit ElementSinker(Board& owner) : ElementAbstract(owner, Kind) {}

    bool IsMovable() const override { return true; }
    bool IsShuffling() const override { return false; }

private:
    bool canClear() const override { return !isListed(); }
};

using ElementSinkerTurtle = ElementSinker<ElementType::SINKER_TURTLE>;
using ElementSinkerSnail = ElementSinker<ElementType::SINKER_SNAIL>;
using ElementEgg = ElementSinker<ElementType::EGG>;

/// Catches the eggs that land on it and is collected when full. Its charge is the number of eggs in it.
class ElementEggNest final : public ElementResistibleAbstract {
public:
    static constexpr int MAX_CHARGE = 3;

    explicit ElementEggNest(Board& owner) : ElementResistibleAbstract(owner, ElementType::EGG_NEST, MAX_CHARGE) {}

    bool isFull() const { return GetCharge() == MAX_CHARGE; }
    void CatchEgg() {
        if (!isFull()) SetCharge(GetCharge() + 1);
    }

private:
    bool onHit(const HitSender&) override { return false; }
};

}  // namespace quillo
