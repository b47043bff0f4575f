/*
 * Splits a replay into a request and the restart itself. The request only checks the lives and
 * answers through the view or the shop; the restart dismisses popups and loads the match scene
 * anew.
 */
#include "match/level/level_replay_command.h"

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/inject/container.h"
#include "engine/scene/stage.h"
#include "match/match_game_root.h"
#include "match/match_view_interface.h"

namespace quillo {

void LevelReplayCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(popupDismissCommand);
}

void LevelReplayCommand::Execute() {
    // Does nothing from another scene, where there is no level to restart.
    if (engine::stage().sceneName() != MatchGameRoot::SCENE) return;
    // This command ends with its scene, so it leaves nothing to do after the load.
    popupDismissCommand->Execute(true);
    MatchGameRoot::LoadScene();
}

void LevelReplayRequestCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(popupCommand);
}

void LevelReplayRequestCommand::Execute() {
    if (player->Lives() != 0) {
        // No life is taken here.
        viewInterface->onLevelReplayDismissed();
    } else {
        popupCommand->Open(PopupType::LIFE_SHOP);
    }
}

}  // namespace quillo
