#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Gains a charge back at the end of every turn in which it was not hit.
class ElementRechargingAbstract : public ElementChargeableAbstract {
protected:
    using ElementChargeableAbstract::ElementChargeableAbstract;

private:
    void SetCharge(int newCharge) final {
        Changed = true;
        ElementChargeableAbstract::SetCharge(newCharge);
    }
    void onRetain() final { Changed = false; }
    void onRelease() final {
        if (!Changed && GetCharge() < MaxCharge()) SetCharge(GetCharge() + 1);
    }

    bool Changed = false;
};

/// Takes three hits, and grows back between them.
class ElementChargingFlower final : public ElementRechargingAbstract {
public:
    static constexpr int MAX_CHARGE = 2;

    explicit ElementChargingFlower(Board& owner)
        : ElementRechargingAbstract(owner, ElementType::BLOCKER_CHARGING_FLOWER, MAX_CHARGE) {}
};

/// Falls with the pieces. One hit lights it, and a second collects it unless it has gone dark again.
class ElementPaperLanternLamp final : public ElementRechargingAbstract {
public:
    static constexpr int LIGHT_ON = 0;
    static constexpr int LIGHT_OFF = 1;
    static constexpr int ColorsMax = 4;

    explicit ElementPaperLanternLamp(Board& owner)
        : ElementRechargingAbstract(owner, ElementType::PAPER_LANTERN_LAMP, LIGHT_OFF) {}

    bool IsMovable() const override { return true; }
    /// Draws its colour.
    void onInstantiated() override;
    GoalDescriptor goalDescriptor() const override { return {Type(), static_cast<int>(color), GetCharge()}; }
    ElementData toElementData() const override;

    LanternColor GetColor() const { return color; }
    void SetColor(LanternColor value) { color = value; }

private:
    LanternColor color = LanternColor::AQUA;
};

}  // namespace quillo
