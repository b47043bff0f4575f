#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace quillo {

/// Makes a tutorial's arrow bob for ever, unless it does already. The arrow is moved and turned through its parent.
inline void keepBobbing(engine::Node& arrow) {
    if (!tween::isTweening(arrow)) tween::punchPosition(arrow, {0, 40}, 2.0f, 1, 0).loops(engine::kForever);
}

}  // namespace quillo
