/*
 * Joins the match rules to the scene's views and to the room code. The rules ask for interfaces,
 * and the small adapters here answer them from the rooms' classes, so that the match need not know
 * those. Launching then starts the level.
 */
#include "app/match_game_context.h"

#include "board_view/scene_view_interface.h"
#include "core/player/player.h"
#include "match/level/add_moves_command.h"
#include "match/level/level_replay_command.h"
#include "match/level/level_start_command.h"
#include "match/match_bindings.h"
#include "match/model_interface.h"
#include "match/room_ports.h"
#include "rooms/bonus/quillo_bonus_room_bean_counter.h"
#include "rooms/level_entry/level_load_command.h"
#include "rooms/level_entry/level_request_command.h"
#include "rooms/level_entry/level_to_play.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

namespace {

class RoomSceneLoad final : public RoomSceneLoader {
public:
    void LoadScene() override { QuilloRoomRoot::LoadScene(); }
};

class BonusRoomBeans final : public CollectedBeans {
public:
    int GetAmount() const override {
        // Without a bonus room counter the amount is 0.
        return QuilloBonusRoomBeanCounter::instance ? QuilloBonusRoomBeanCounter::instance->GetAmount() : 0;
    }
};

}  // namespace

void MatchGameContext::mapBindings() {
    // In the first context this also binds the Player that is fetched below.
    QuilloContext::mapBindings();
    bindMatchRules(container);
    container.bind<MatchViewInterface, SceneViewInterface>().asSingleton();
    container.bind<RoomSceneLoader, RoomSceneLoad>().asSingleton();
    container.bind<CollectedBeans, BonusRoomBeans>().asSingleton();
    bindSingletons<ModelInterface, AddMovesCommand, LevelReplayCommand, LevelReplayRequestCommand>(container);
    bindSingletons<LevelRequestCommand, LevelLoadCommand>(container);

    // Only a test or the driver starts a run here; the level comes as the room's Play button would pick it.
    if (isFirst()) {
        Player& player = container.get<Player>();
        // Loaded here because no room has picked a level before this scene.
        LoadLevelToPlay(player, player.LastPlayedLevelNumber);
    }
}

void MatchGameContext::Launch() {
    QuilloContext::Launch();
    container.get<LevelStartCommand>().Execute();
}

}  // namespace quillo
