#pragma once

#include "board_view/elements/element_charge_skin_view.h"

namespace quillo {

/// A floor tile: dark with two hits to go, light with one.
class ElementJellyView final : public ElementChargeSkinView {
public:
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;
};

}  // namespace quillo
