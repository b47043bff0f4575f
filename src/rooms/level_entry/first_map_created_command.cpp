/*
 * Loads the player's current level at once if the score list is empty, and does nothing as soon as
 * it holds a single score.
 */
#include "rooms/level_entry/first_map_created_command.h"

#include "core/player/player.h"
#include "engine/inject/container.h"
#include "rooms/level_entry/level_load_command.h"

namespace quillo {

void FirstMapCreatedCommand::inject(engine::Injector& injector) {
    RoomCoroutineAbstract::inject(injector);
    injector(player);
    injector(levelLoadCommand);
}

void FirstMapCreatedCommand::Execute() {
    if (player->GetScoreList().empty()) levelLoadCommand->Execute(player->LevelNumber);
}

}  // namespace quillo
