#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Falls with the pieces, untouched by hits, until its mechanic lets go of it at the end of its way.
class ElementSinkerAbstract : public ElementAbstract {
public:
    bool IsMovable() const final { return true; }
    bool IsShuffling() const final { return false; }

protected:
    using ElementAbstract::ElementAbstract;

private:
    bool canClear() const final { return !isListed(); }
};

/// Sinks to the bottom. A level may have more of them drop in.
class ElementSinkerTurtle final : public ElementSinkerAbstract {
public:
    explicit ElementSinkerTurtle(Board& owner) : ElementSinkerAbstract(owner, ElementType::SINKER_TURTLE) {}
};

/// Sinks to the bottom. Only a layout places it.
class ElementSinkerSnail final : public ElementSinkerAbstract {
public:
    explicit ElementSinkerSnail(Board& owner) : ElementSinkerAbstract(owner, ElementType::SINKER_SNAIL) {}
};

/// Sinks to the bottom or into a nest.
class ElementEgg final : public ElementSinkerAbstract {
public:
    explicit ElementEgg(Board& owner) : ElementSinkerAbstract(owner, ElementType::EGG) {}
};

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
