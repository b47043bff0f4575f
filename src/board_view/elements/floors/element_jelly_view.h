#pragma once

#include "board_view/elements/element_charge_skin_view.h"

namespace quillo {

/// A floor tile: dark with two hits to go, light with one. It bursts on each hit. Template field: `psDestroy`.
class ElementJellyView final : public ElementChargeSkinView {
public:
    void describe(engine::Fields& fields) override;
    void onChanged(const ElementData& data) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;

private:
    engine::TemplateRef psDestroy;
};

}  // namespace quillo
