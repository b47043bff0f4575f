#pragma once

#include "engine/base/geometry.h"
#include "engine/base/run.h"

namespace quillo {

/// Figures that the whole game shares.
struct QuilloConst {
    static constexpr Vec2 GRID_CELL_SIZE{118, 118};
    static constexpr Vec2 ELEMENT_SCALE_PUNCH{0.2f, 0.2f};
    /// The punch of an element that lands.
    static constexpr Vec2 JUMP_PUNCH{0, -12};
    static constexpr int LEVELCOUNT = 1750;
    static constexpr int ROOMCOUNT = 34;

    /// 1 until the board view stores the scale that fits the board.
    static float& GRID_SCALE() {
        struct GridScale {
            float value = 1;
        };
        return engine::perRun<GridScale>().value;
    }
};

}  // namespace quillo
