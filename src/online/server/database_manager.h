#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "online/social/facebook_friend.h"
#include "platform/clock.h"

namespace quillo {

namespace engine {
class Injector;
}

class FacebookManager;
class Player;
class PlayerGems;
class StatsManager;

/// Sends snapshots of the player's economy to the log store, and reads the game server's records back.
///
/// The loads are routines for the caller to start. `failedCallback` is for no login, no reply or an error status; a
/// reply that makes no sense changes nothing and calls neither callback.
class DatabaseManager {
public:
    void inject(engine::Injector& injector);

    /// Stores the present as the time of the last snapshot, and returns it as servers are told it.
    static std::string stampSavedTime();

    /// Sends a snapshot, and does not wait for it.
    void SaveSelfData();

    /// The game server takes no scores, so nothing is sent.
    void SaveLevelScore(int /*level*/, int /*score*/, int /*stars*/) {}

    engine::Routine LoadSelfData(engine::Callback callback = {}, engine::Callback failedCallback = {});

    /// Takes the server's economy if it is the newer, and sends the device's if that is. False for a broken reply.
    /// `serverNow` is the server's own time when it replied, from the reply's date.
    bool UpdateSelfLocalData(std::string_view rawText, std::optional<platform::Instant> serverNow = std::nullopt);

    /// Loads a friend's scores into that friend's record.
    engine::Routine LoadLevelScore(std::string fbid, FacebookFriend::Callback callback);

    /// Loads the player's own scores, and sends a snapshot if the server has none for level 1.
    engine::Routine LoadSelfLevelScore(engine::Callback callback = {}, engine::Callback failedCallback = {});

    /// Credits and acknowledges the gems that the server has for this user id. It needs no login.
    engine::Routine LoadServerCommands(engine::Callback callback = {}, engine::Callback failedCallback = {});
    void DeleteServerCommand(std::string_view commandId);

private:
    bool applySelfLevelScores(std::string_view reply);
    bool applyServerCommands(std::string_view reply);

    Player* player = nullptr;
    PlayerGems* playerGems = nullptr;
    FacebookManager* facebookManager = nullptr;
    StatsManager* statsManager = nullptr;
};

}  // namespace quillo
