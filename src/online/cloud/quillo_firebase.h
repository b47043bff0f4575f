#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "online/cloud/cloud_records.h"

namespace quillo {

class Player;
class RoomRecords;
class RoomScene;

/// Decides between a cloud copy of the player's progress and the device's, and applies the former.
///
/// The game has no cloud database: the four operations that would reach one do nothing and never call back, so no
/// record is ever sent or received.
class QuilloFirebase final : public engine::Component {
public:
    using GameState = CloudGameState;
    using Room = CloudRoom;

    /// Creates the one instance, which lives for the rest of the run. Later calls do nothing.
    static void Initialize(Player& player, RoomScene& roomScene, RoomRecords& roomRecords);
    static QuilloFirebase* Instance() { return instance; }

    /// While it is set, the game is saved when it loses the focus or ends, and synchronised when it is back.
    static bool& BackgroudSyncIsEnabled();

    static bool IsInitialized() { return false; }

    /// Reports an activation too, once the Facebook client is initialised.
    static bool FacebookIsLoggedIn();
    static void InitFacebook(const engine::Callback& onInitComplete);

    void SaveCurrentGameState(const engine::Callback& callback = {});

    /// Applies the state at once, and asks for the rooms; calls back when the last of them has been applied.
    void LoadGameState(const GameState& state, engine::Callback callback = {});

    /// Makes the room scene, if it is open, show the progress that was loaded.
    static void RestartRoom();

    /// Looks the cloud state up, and applies the sync rule to it.
    void SyncGameState(engine::Callback onLoadingComplete, engine::Callback onSavingComplete);

    /// Loads a cloud state that is further on, or as far on and newer; otherwise saves the device's.
    void ApplySyncRule(const std::optional<GameState>& cloud, const engine::Callback& onLoadingComplete,
                       const engine::Callback& onSavingComplete);

    /// Runs `continuation` once `isFinished` holds, or after five seconds.
    void ContinueTask(std::function<bool()> isFinished, engine::Callback continuation);

    // What a cloud database would supply.
    void FindGameStateAsync(std::function<void(const std::optional<GameState>&)> /*callback*/) {}
    void FindRoomAsync(const std::string& /*roomName*/, std::function<void(const Room&)> /*callback*/) {}
    void StoreGameState(const GameState&) {}
    void StoreRoom(const std::string& /*roomName*/, const Room&) {}

private:
    static inline engine::Handle<QuilloFirebase> instance;

    void onCreate() override;
    void onDestroy() override { setRunning(false); }
    void setRunning(bool running);

    Player* player = nullptr;
    RoomScene* roomScene = nullptr;
    RoomRecords* roomRecords = nullptr;
    bool applicationIsRunning = true;
};

}  // namespace quillo
