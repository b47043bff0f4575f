#pragma once

#include <memory>

#include "engine/base/run.h"
#include "engine/render/sprite.h"

namespace quillo {

namespace engine {
class Context;
}

/// What the scenes of one run hand on to each other. The level definition is `LevelConfig::current()`.
struct QuilloGlobal {
    static QuilloGlobal& current() { return engine::perRun<QuilloGlobal>(); }

    /// The run's first QuilloContext, which owns the player and the shared services. Later ones attach to it.
    std::shared_ptr<engine::Context> crossContext;

    /// If set, the match scene shows it behind the board.
    engine::SpriteRef RoomCapture;
};

}  // namespace quillo
