#pragma once

namespace quillo {

namespace engine {
class Container;
}

/// Binds the rules of a level: the board, and every command that needs no popup. The caller binds MatchViewInterface,
/// the player with its subjects, StatsManager, DatabaseManager and LevelLogService.
void bindMatchRules(engine::Container& container);

}  // namespace quillo
