#include "app/room_context.h"

#include "app/start_command.h"
#include "match/tutorial/tutorial_subject.h"
#include "rooms/gifts/get_rewards_from_coin_chest_command.h"
#include "rooms/gifts/popup_coin_quest_congrats_command.h"
#include "rooms/level_entry/first_map_created_command.h"
#include "rooms/level_entry/go_to_highest_level_command.h"
#include "rooms/level_entry/level_load_command.h"
#include "rooms/level_entry/level_request_command.h"
#include "rooms/next_action_command.h"

namespace quillo {

void RoomContext::mapBindings() {
    QuilloContext::mapBindings();
    container.bind<StartCommand>().asSingleton();
    container.bind<NextActionCommand>().asSingleton();
    container.bind<LevelRequestCommand>().asSingleton();
    container.bind<LevelLoadCommand>().asSingleton();
    container.bind<FirstMapCreatedCommand>().asSingleton();
    container.bind<GoToHighestLevelCommand>().asSingleton();
    container.bind<PopupCoinQuestCongratsCommand>().asSingleton();
    container.bind<GetRewardsFromCoinChestCommand>().asSingleton();
    container.bind<TutorialSubject>().asSingleton();
}

void RoomContext::Launch() {
    QuilloContext::Launch();
    container.get<StartCommand>().Execute();
}

}  // namespace quillo
