#pragma once

#include "engine/inject/context.h"

namespace quillo {

/// The splash scene's context. Nothing it makes outlives the scene: the room makes a player of its own from the save.
class SplashContext final : public engine::Context {
    void mapBindings() override;
};

}  // namespace quillo
