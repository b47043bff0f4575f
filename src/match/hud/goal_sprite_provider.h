#pragma once

#include "board/goals/goal_data.h"
#include "engine/render/sprite.h"

namespace quillo {

namespace engine {
class Injector;
}

class ElementPictures;

/// Picks a goal's picture: one of its own where what is collected differs from what stands on the board.
class GoalSpriteProvider {
public:
    void inject(engine::Injector& in);

    /// Null if there is no picture at all.
    engine::SpriteRef fetch(const GoalDescriptor& goalDescriptor) const;

private:
    ElementPictures* elementSpriteProvider = nullptr;
};

}  // namespace quillo
