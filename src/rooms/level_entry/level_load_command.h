#pragma once

#include "rooms/level_entry/level_map_command_abstract.h"

namespace quillo {

class Player;

/// Replaces the scene by the match scene for a level whose definition is loaded.
class LevelLoadCommand final : public LevelMapCommandAbstract {
public:
    void inject(engine::Injector& injector) override;
    void Execute(int theRequiredLevel);

private:
    Player* player = nullptr;
};

}  // namespace quillo
