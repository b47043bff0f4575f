#pragma once

#include "engine/inject/container.h"

namespace quillo {

template <class... Classes>
void bindSingletons(engine::Container& container) {
    (container.bind<Classes>().asSingleton(), ...);
}

/// Binds the rules of a level: the board, and every command that needs no popup. The caller binds MatchViewInterface,
/// the player with its subjects, StatsManager, LevelLogService and, for a remote save, DatabaseManager.
void bindMatchRules(engine::Container& container);

}  // namespace quillo
