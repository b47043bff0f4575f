#pragma once

#include "board_view/elements/creatures/element_winged_view.h"

namespace quillo {

/// A parrot that climbs the board and flaps when tapped. It reports its clearing when it has flown off.
class ElementKakapoView final : public ElementWingedView {
public:
    void init(const ElementData& data) override;
    void OnBeginMoving(const engine::Tween& sequence, bool isWaterTrack) override;
    void OnSelectedSpecial() override;
    void OnSwapRefusedSpecial() override;
    void startDestroying() override;
};

}  // namespace quillo
