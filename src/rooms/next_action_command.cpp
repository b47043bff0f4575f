/*
 * Hands the player's current gems and lives to the meters and, when Facebook is logged in, asks
 * for the app requests. Execute uses the injected pointers without checking them, so inject has to
 * come first.
 */
#include "rooms/next_action_command.h"

#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "engine/inject/container.h"
#include "match/tutorial/tutorial_subject.h"
#include "online/social/facebook_manager.h"

namespace quillo {

void NextActionCommand::inject(engine::Injector& injector) {
    RoomCoroutineAbstract::inject(injector);
    injector(player);
    injector(playerLifeTimer);
    injector(playerGems);
    injector(facebookManager);
    injector(tutorialSubject);
}

void NextActionCommand::Execute() {
    playerGems->SetAmount(player->Gems(), false);
    playerLifeTimer->Tick(player->Lives(), player->LifeIncreased());
    if (FacebookManager::IsLoggedIn()) facebookManager->GetAppRequests();
}

}  // namespace quillo
