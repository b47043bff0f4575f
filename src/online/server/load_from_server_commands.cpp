#include "online/server/load_from_server_commands.h"

#include "engine/inject/container.h"
#include "online/server/database_manager.h"
#include "rooms/quillo_room_root.h"

namespace quillo {
namespace {

void runInRoomScene(engine::Routine routine) {
    if (QuilloRoomRoot::instance) engine::startRoutine(*QuilloRoomRoot::instance, std::move(routine));
}

}  // namespace

void LoadSelfDataFromServerCommand::inject(engine::Injector& injector) {
    injector(databaseManager);
}

void LoadSelfDataFromServerCommand::Execute() {
    runInRoomScene(databaseManager->LoadSelfData());
}

void LoadFriendDataFromServerCommand::inject(engine::Injector& injector) {
    injector(databaseManager);
}

void LoadFriendDataFromServerCommand::Execute(std::string fbid, FacebookFriend::Callback callback) {
    runInRoomScene(databaseManager->LoadLevelScore(std::move(fbid), std::move(callback)));
}

}  // namespace quillo
