#include "app/room_context.h"

#include "app/start_command.h"
#include "board_view/element_sprite_provider.h"
#include "match/hud/element_pictures.h"
#include "match/hud/goal_sprite_provider.h"
#include "match/tutorial/tutorial_subject.h"
#include "rooms/gifts/get_rewards_from_coin_chest_command.h"
#include "rooms/gifts/popup_coin_quest_congrats_command.h"
#include "rooms/level_entry/first_map_created_command.h"
#include "rooms/level_entry/go_to_highest_level_command.h"
#include "rooms/level_entry/level_load_command.h"
#include "rooms/level_entry/level_request_command.h"
#include "rooms/next_action_command.h"

namespace quillo {

// The popups, the shops' commands and the pre-level booster command come from the base. The server reads are the
// run's, since the Facebook manager, which outlives scenes, asks for them.
void RoomContext::mapBindings() {
    QuilloContext::mapBindings();
    container.bind<StartCommand>().asSingleton();
    container.bind<LevelRequestCommand>().asSingleton();
    container.bind<LevelLoadCommand>().asSingleton();
    container.bind<FirstMapCreatedCommand>().asSingleton();
    container.bind<NextActionCommand>().asSingleton();
    container.bind<PopupCoinQuestCongratsCommand>().asSingleton();
    container.bind<GoToHighestLevelCommand>().asSingleton();
    container.bind<GetRewardsFromCoinChestCommand>().asSingleton();
    container.bind<TutorialSubject>().asSingleton();
    // The room's own, in front of the run's, for the goals that the level-detail popup shows.
    container.bind<ElementSpriteProvider>().asSingleton();
    container.bind<GoalSpriteProvider>().asSingleton();
    container.alias<ElementPictures, ElementSpriteProvider>();
}

void RoomContext::Launch() {
    QuilloContext::Launch();
    container.get<StartCommand>().Execute();
}

}  // namespace quillo
