#pragma once

#include "board/elements/element_resistible_abstract.h"
#include "board/elements/pieces/element_booster.h"

namespace quillo {

/// Charged by one booster hit or match of its colour beside it; the next sets off a square blast that collects it.
class ElementChargingCrystal final : public ElementChargeableAbstract, public IElementColorable {
public:
    static constexpr int MAX_CHARGE = 1;

    explicit ElementChargingCrystal(Board& owner)
        : ElementChargeableAbstract(owner, ElementType::CHARGING_CRYSTAL, MAX_CHARGE), boosterSquare(owner) {}

    IElementColorable* asColorable() override { return this; }
    bool IsMovable() const override { return true; }
    void onInstantiated() override;
    GoalDescriptor goalDescriptor() const override { return {Type(), static_cast<int>(Color()), GetCharge()}; }
    ElementData toElementData() const override;

private:
    bool onHit(const HitSender& sender) override;
    void resist(IElement* activator) override;

    ElementBoosterSquare boosterSquare;  ///< The sender of its blast; never on the board.
};

}  // namespace quillo
