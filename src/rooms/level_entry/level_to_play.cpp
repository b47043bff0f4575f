#include "rooms/level_entry/level_to_play.h"

#include "board/level/level_config.h"
#include "core/player/player.h"

namespace quillo {

bool LoadLevelToPlay(Player& player, int level) {
    // The definition of the run, which the match scene builds, and not a copy of it.
    if (!LevelConfig::current().Load(level, player.GetTestGroup())) return false;
    player.LevelNumber = level;
    return true;
}

}  // namespace quillo
