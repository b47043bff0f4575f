#pragma once

#include <string>

#include "online/social/facebook_friend.h"

// Both commands run on the room scene that is open when they are executed, and end with it. Elsewhere they do nothing.
namespace quillo {

namespace engine {
class Injector;
}

class DatabaseManager;
class RoomScene;

/// Merges the server's copy of the player's economy with the device's.
class LoadSelfDataFromServerCommand {
public:
    void inject(engine::Injector& injector);
    void Execute();

private:
    DatabaseManager* databaseManager = nullptr;
    RoomScene* roomScene = nullptr;
};

/// Loads the level scores of one friend.
class LoadFriendDataFromServerCommand {
public:
    void inject(engine::Injector& injector);
    void Execute(std::string fbid, FacebookFriend::Callback callback);

private:
    DatabaseManager* databaseManager = nullptr;
    RoomScene* roomScene = nullptr;
};

}  // namespace quillo
