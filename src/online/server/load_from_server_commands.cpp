/*
 * Starts the database manager's loads as routines on the room scene, so neither command waits for
 * a reply.
 */
#include "online/server/load_from_server_commands.h"

#include "engine/inject/container.h"
#include "online/room_scene.h"
#include "online/server/database_manager.h"

namespace quillo {

void LoadSelfDataFromServerCommand::inject(engine::Injector& injector) {
    injector(databaseManager);
    injector(roomScene);
}

void LoadSelfDataFromServerCommand::Execute() {
    // No callbacks are given, so a failed load is not reported here.
    roomScene->runRoutine(databaseManager->LoadSelfData());
}

void LoadFriendDataFromServerCommand::inject(engine::Injector& injector) {
    injector(databaseManager);
    injector(roomScene);
}

void LoadFriendDataFromServerCommand::Execute(std::string fbid, FacebookFriend::Callback callback) {
    // Both arguments are moved into the routine's own parameters, which outlast this call.
    roomScene->runRoutine(databaseManager->LoadLevelScore(std::move(fbid), std::move(callback)));
}

}  // namespace quillo
