/*
 * Copies progress between the player, the room records and the cloud record types, and decides
 * which side wins. `Initialize` has to run first, since the other methods work through the
 * pointers it sets. `SyncGameState` hands what it finds to `ApplySyncRule`, which ends in either
 * `LoadGameState` or `SaveCurrentGameState`. Focus changes and destruction reach `setRunning`,
 * which starts the same save or sync while background sync is on.
 */
#include "online/cloud/quillo_firebase.h"

#include "core/player/player.h"
#include "engine/engine.h"
#include "engine/routine/routine.h"
#include "engine/scene/stage.h"
#include "online/room_records.h"
#include "online/room_scene.h"
#include "platform/social.h"

namespace quillo {
namespace {

constexpr float TASK_TIMEOUT = 5;

// Gives the flag a type of its own, by which `engine::perRun` tells it apart; it starts switched
// off.
struct BackgroundSync {
    bool enabled = false;
};

engine::Routine awaitTask(std::function<bool()> isFinished, engine::Callback continuation) {
    // The condition is tested before the first wait, so a task that is already finished continues
    // without losing a frame. The continuation is not told whether the task finished or the time
    // ran out.
    for (float waited = 0; !isFinished() && waited < TASK_TIMEOUT; waited += engine::deltaTime()) {
        co_await engine::nextFrame();
    }
    continuation();
}

}  // namespace

void QuilloFirebase::Initialize(Player& player, RoomScene& roomScene, RoomRecords& roomRecords) {
    // A second component would subscribe to focus changes as well, and each change would then be
    // handled twice.
    if (instance) return;
    engine::Node& node = engine::stage().persistentRoot().createChild("My Firebase");
    instance = &node.add<QuilloFirebase>();
    // These are set after `add` returns, so `onCreate` must not use them. They are plain pointers,
    // so the three objects have to outlive the component.
    instance->player = &player;
    instance->roomScene = &roomScene;
    instance->roomRecords = &roomRecords;
}

bool& QuilloFirebase::BackgroudSyncIsEnabled() {
    return engine::perRun<BackgroundSync>().enabled;
}

bool QuilloFirebase::FacebookIsLoggedIn() {
    if (!platform::social().isInitialized()) return false;
    platform::social().activateApp();
    return platform::social().isLoggedIn();
}

void QuilloFirebase::InitFacebook(const engine::Callback& onInitComplete) {
    if (platform::social().isInitialized()) {
        // `onInitComplete` is passed on only when initialisation starts here; a client that is
        // already initialised is just activated.
        platform::social().activateApp();
    } else {
        platform::social().initialize(onInitComplete);
    }
}

void QuilloFirebase::SaveCurrentGameState(const engine::Callback& callback) {
    const GameState state{.timestamp = GameState::CreateTimestamp(),
                          .level = player->LastPlayedLevelNumber,
                          .room = player->CurrentRoomNumber(),
                          .coinsAmount = player->Coins(),
                          .beansAmount = player->BeanAmount(),
                          .statsUIDView = player->GetStatsUIDView(),
                          .lastCompleteRoom = player->GetLastCompleteRoom()};
    // The player keeps the very timestamp that goes into the record. If this save is later
    // compared with the device, it does not count as newer.
    player->SetFirebaseSyncTimestamp(state.timestamp);
    StoreGameState(state);
    for (const std::string& name : roomRecords->recordedRooms()) {
        if (const auto record = roomRecords->record(name)) StoreRoom(name, *record);
    }
    if (callback) callback();
}

void QuilloFirebase::LoadGameState(const GameState& state, engine::Callback callback) {
    player->SetLastPlayedLevelNumber(state.level);
    player->SetCoins(state.coinsAmount);
    player->SetCurrentRoomNumber(state.room);
    player->SetFirebaseSyncTimestamp(state.timestamp);
    player->SetLastCompleteRoom(state.lastCompleteRoom);
    // A record without `beansAmount` reads as 0, so 0 leaves the device's amount alone.
    if (state.beansAmount > 0) player->SetBeanAmount(state.beansAmount);

    for (const std::string& name : roomRecords->recordedRooms()) {
        // The lambda holds copies of the name, the pointer and the callback, because an answer may
        // come after this method has returned.
        FindRoomAsync(name, [records = roomRecords, name, callback](const Room& record) {
            records->restore(name, record);
            if (callback && records->isLast(name)) callback();
        });
    }
}

void QuilloFirebase::RestartRoom() {
    if (instance) instance->roomScene->Restart();
}

void QuilloFirebase::SyncGameState(engine::Callback onLoadingComplete, engine::Callback onSavingComplete) {
    FindGameStateAsync([this, onLoadingComplete, onSavingComplete](const std::optional<GameState>& cloud) {
        ApplySyncRule(cloud, onLoadingComplete, onSavingComplete);
    });
}

void QuilloFirebase::ApplySyncRule(const std::optional<GameState>& cloud, const engine::Callback& onLoadingComplete,
                                   const engine::Callback& onSavingComplete) {
    // A cloud level of 0, which is also what a record without a level gives, counts as no save.
    if (cloud && cloud->level > 0) {
        const int level = player->LastPlayedLevelNumber;
        const bool isNewer = cloud->timestamp > 0 && cloud->timestamp > player->FirebaseSyncTimestamp();
        // Level decides first and time only breaks a tie. With the device at level 12 and
        // timestamp 500, a cloud level 13 is loaded whatever its timestamp, a level 12 only if its
        // timestamp is above 500, and a level 11 leads to a save.
        if (cloud->level > level || (cloud->level == level && isNewer)) return LoadGameState(*cloud, onLoadingComplete);
    }
    SaveCurrentGameState(onSavingComplete);
}

void QuilloFirebase::ContinueTask(std::function<bool()> isFinished, engine::Callback continuation) {
    engine::startRoutine(*this, awaitTask(std::move(isFinished), std::move(continuation)));
}

void QuilloFirebase::onCreate() {
    engine::Engine::current().focusChanged.subscribe(*this, [this](bool focused) { setRunning(focused); });
}

void QuilloFirebase::setRunning(bool running) {
    // `std::exchange` comes first so that the flag follows the focus even while sync is off. A
    // repeated value stops here: losing the focus and then being destroyed saves once, not twice.
    if (std::exchange(applicationIsRunning, running) == running || !BackgroudSyncIsEnabled()) return;
    if (running) {
        SyncGameState(RestartRoom, {});
    } else {
        SaveCurrentGameState();
    }
}

}  // namespace quillo
