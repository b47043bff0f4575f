#pragma once

#include "board/goals/goal_data.h"
#include "engine/render/sprite.h"

namespace quillo {

/// What the goal views ask of the board's pictures: an element's still picture for a goal. The board's sprite provider
/// answers it; app binds it.
class ElementPictures {
public:
    /// Null where there is no such picture.
    virtual engine::SpriteRef fetch(const GoalDescriptor& descriptor) const = 0;

protected:
    ~ElementPictures() = default;
};

}  // namespace quillo
