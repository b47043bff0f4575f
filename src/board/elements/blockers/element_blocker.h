#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// A blocker that stands still and follows the rules of charge and no others.
template <ElementType Kind, int FullCharge>
class ElementBlocker final : public ElementResistibleAbstract {
public:
    static constexpr int MAX_CHARGE = FullCharge;

    explicit ElementBlocker(Board& owner) : ElementResistibleAbstract(owner, Kind, MAX_CHARGE) {}
};

using ElementBlockerBush = ElementBlocker<ElementType::BLOCKER_BUSH, 2>;
using ElementBlockerStone = ElementBlocker<ElementType::BLOCKER_STONE, 3>;
using ElementStoneRock = ElementBlocker<ElementType::STONE_ROCK, 4>;

/// Falls with the pieces and goes with the first hit, striking the floor under it as a piece would.
class ElementBlockerCocos final : public ElementResistibleAbstract {
public:
    explicit ElementBlockerCocos(Board& owner) : ElementResistibleAbstract(owner, ElementType::BLOCKER_COCOS, 0) {}

    bool IsMovable() const override { return true; }
};

/// Stays for good.
class ElementBlockerStoneHead final : public ElementResistibleAbstract {
public:
    explicit ElementBlockerStoneHead(Board& owner)
        : ElementResistibleAbstract(owner, ElementType::BLOCKER_STONE_HEAD, 0) {}

private:
    bool canClear() const override { return false; }
};

/// Yields only to a booster.
class QuilloElementSteelPlate final : public ElementResistibleAbstract {
public:
    explicit QuilloElementSteelPlate(Board& owner) : ElementResistibleAbstract(owner, ElementType::STEEL_PLATE, 0) {}

private:
    bool onHit(const HitSender& sender) override { return sender.booster && ElementResistibleAbstract::onHit(sender); }
};

}  // namespace quillo
