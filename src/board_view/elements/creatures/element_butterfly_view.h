#pragma once

#include "board_view/elements/creatures/element_winged_view.h"

namespace quillo {

/// A coloured butterfly, which flutters up the board. It reports as soon as it takes off.
class ElementButterflyView final : public ElementWingedView {
public:
    void init(const ElementData& data) override;
    void OnBeginMoving(const engine::Tween& sequence, bool isWaterTrack) override;
    void OnEndMovingJump(const engine::Tween&, bool) override;
    void startFlyingAway() override;
    void startDestroying() override;

private:
    /// After a random pause, so that butterflies do not beat their wings in step.
    void StartIdle();

    engine::Timer idleTimer_;
};

}  // namespace quillo
