#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Whether an element that is cleared strikes the jelly or honey under it: boosters, what matches, and coconuts do.
inline bool strikesFloor(const HitSender& sender) {
    return sender.booster ||
           (sender.element && (sender.element->asMatchable() || sender.element->Type() == ElementType::BLOCKER_COCOS));
}

/// A floor tile that takes one or two clears above it.
class ElementJelly final : public ElementResistibleAbstract {
public:
    static constexpr int MAX_CHARGE = 1;

    explicit ElementJelly(Board& owner) : ElementResistibleAbstract(owner, ElementType::JELLY, MAX_CHARGE) {}

    ElementLayer LayerDefault() const override { return ElementLayer::SUBSTATE; }

private:
    bool onHit(const HitSender& sender) override {
        if (!strikesFloor(sender)) return false;
        resist(sender.element);
        return true;
    }
};

/// A floor tile that the next clear above it collects.
class ElementSubstateAbstract : public ElementAbstract {
public:
    ElementLayer LayerDefault() const final { return ElementLayer::SUBSTATE; }

protected:
    using ElementAbstract::ElementAbstract;

private:
    bool onHit(const HitSender& sender) final {
        if (!strikesFloor(sender)) return false;
        clear(true);
        return true;
    }
};

/// What a bee leaves behind.
class ElementBeeHoney final : public ElementSubstateAbstract {
public:
    explicit ElementBeeHoney(Board& owner) : ElementSubstateAbstract(owner, ElementType::BEE_HONEY) {}
};

}  // namespace quillo
