#pragma once

#include "core/player/player.h"
#include "engine/inject/container.h"

namespace quillo {

/// Chooses the first level that has no score yet. Nothing is saved.
class GoToHighestLevelCommand {
public:
    void inject(engine::Injector& injector) { injector(player); }
    void Execute() { player->LevelNumber = static_cast<int>(player->GetScoreList().size()) + 1; }

private:
    Player* player = nullptr;
};

}  // namespace quillo
