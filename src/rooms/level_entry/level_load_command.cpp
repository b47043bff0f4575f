#include "rooms/level_entry/level_load_command.h"

#include "core/player/player.h"
#include "engine/inject/container.h"
#include "engine/scene/stage.h"
#include "match/match_game_root.h"

namespace quillo {

void LevelLoadCommand::inject(engine::Injector& injector) {
    LevelMapCommandAbstract::inject(injector);
    injector(player);
}

void LevelLoadCommand::Execute(int theRequiredLevel) {
    ResetResult();
    player->SetLastPlayedLevelNumber(theRequiredLevel);
    player->SuccessfullyBeatLastLevel = false;
    // Handed over now: this command ends with its scene, and the next scene reads the number as it is built.
    player->LevelNumber = theRequiredLevel;
    engine::stage().loadScene(MatchGameRoot::SCENE);
}

}  // namespace quillo
