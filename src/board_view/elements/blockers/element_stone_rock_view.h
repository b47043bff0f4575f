#pragma once

#include "board_view/elements/element_charge_skin_view.h"

namespace quillo {

/// A key frozen in ice, which thins with every hit, without a burst. The bare key flies into the goal.
class ElementStoneRockView final : public ElementChargeSkinView {
public:
    void describe(engine::Fields& fields) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;

private:
    engine::SpriteRef defaultSprite;
};

}  // namespace quillo
