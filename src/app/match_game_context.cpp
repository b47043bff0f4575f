#include "app/match_game_context.h"

#include "board/level/level_config.h"
#include "core/player/player.h"
#include "match/level/add_moves_command.h"
#include "match/level/level_replay_command.h"
#include "match/level/level_start_command.h"
#include "match/match_bindings.h"
#include "match/model_interface.h"
#include "match/scene_view_interface.h"
#include "rooms/level_entry/level_load_command.h"
#include "rooms/level_entry/level_request_command.h"

namespace quillo {

void MatchGameContext::mapBindings() {
    QuilloContext::mapBindings();
    bindMatchRules(container);
    container.bind<MatchViewInterface, SceneViewInterface>().asSingleton();
    bindSingletons<ModelInterface, AddMovesCommand, LevelReplayCommand, LevelReplayRequestCommand>(container);
    bindSingletons<LevelRequestCommand, LevelLoadCommand>(container);

    if (isFirst()) LevelConfig::current().Load(container.get<Player>().LastPlayedLevelNumber, "");
}

void MatchGameContext::Launch() {
    QuilloContext::Launch();
    container.get<LevelStartCommand>().Execute();
}

}  // namespace quillo
