// The root's start-up, the loading of rooms, and the way into a level.
#include "rooms/quillo_room_root.h"

#include <algorithm>

#include "core/audio/audio_sfx.h"
#include "core/loading/loading_view.h"
#include "core/loading/quillo_asset_bundles_master.h"
#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/quillo_const.h"
#include "core/services/stats_manager.h"
#include "core/util/vosk_util.h"
#include "core/widgets/quillo_radial_progress_bar.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "online/cloud/quillo_firebase.h"
#include "online/room_records.h"
#include "online/room_scene.h"
#include "platform/text.h"
#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/decor/quillo_coins_fly_simple.h"
#include "rooms/decor/quillo_progress_star_flight.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/decor/quillo_stuff_browser.h"
#include "rooms/decor/quillo_stuff_price_label.h"
#include "rooms/decor/room_layout_check.h"
#include "rooms/gifts/quillo_level_gift_box.h"
#include "rooms/level_entry/level_to_play.h"
#include "rooms/model/legacy_saves.h"
#include "rooms/next_action_command.h"
#include "rooms/tutorials/quillo_level_play_hint.h"
#include "rooms/tutorials/quillo_room_bonus_stuff_tutorial.h"
#include "rooms/tutorials/quillo_room_stuff_tutorial.h"
#include "rooms/tutorials/quillo_stuff_selection_second.h"
#include "rooms/widgets/quillo_room_shroud.h"
#include "rooms/widgets/quillo_stuff_set_toggle_view.h"

namespace quillo {

namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kMusicFadeSeconds = 0.5f;
// What a room, its popups and its flights have running at once, at most.
constexpr std::size_t kTweenCapacity = 512;
constexpr std::size_t kSequenceCapacity = 256;

// describe registers a handler under each of these names, so they must match the names used in the
// scene's data letter for letter, odd spellings included.
constexpr std::pair<std::string_view, PopupType> kPopupButtons[] = {
    {"OnGemAddClick", PopupType::GEM_SHOP},
    {"OnLivesAddClick", PopupType::LIFE_SHOP},
    {"OnSettingBtnClecked", PopupType::DRAVIK_SETTINGS},
    {"OnShowCouponsNote", PopupType::COUPON_INFO},
};

// The saved number may lie outside the main rooms: 0 becomes 1, and anything above ROOMCOUNT
// becomes the last room.
int mainRoomOf(const Player& player) {
    return std::clamp(player.CurrentRoomNumber(), 1, QuilloConst::ROOMCOUNT);
}

}  // namespace

void QuilloRoomRoot::describe(engine::Fields& fields) {
    ContextView::describe(fields);
    fields.field("levelInput", levelInput);
    fields.field("autoDeactivatingObjects", autoDeactivatingObjects);
    fields.required("bgmRoom", bgmRoom);
    fields.required("roomParent", roomParent);
    fields.required("stuffPriceLabel", stuffPriceLabel);
    fields.required("stuffBrowser", stuffBrowser);
    fields.field("stuffSetToggle", stuffSetToggle);
    fields.required("stuffTutorial", stuffTutorial);
    fields.required("bonusStuffTutorial", bonusStuffTutorial);
    fields.required("levelPlayHint", levelPlayHint);
    fields.required("stuffSelectionSecond", stuffSelectionSecond);
    fields.required("levelPlayButton", levelPlayButton);
    fields.required("roomListButton", roomListButton);
    fields.required("levelText", levelText);
    fields.required("coinsFlySimple", coinsFlySimple);
    fields.required("beansFlySimple", beansFlySimple);
    fields.required("progressStarFlight", progressStarFlight);
    fields.required("progressBar", progressBar);
    fields.field("showHideObjects", showHideObjects);
    fields.field("onShowUI", onShowUI);
    fields.field("onHideUI", onHideUI);
    fields.handler("ShowRoomList", this, &QuilloRoomRoot::ShowRoomList);
    fields.handler("OnLevelPlayClick", this, &QuilloRoomRoot::OnLevelPlayClick);
    // The popup pointer is read at the click, through this, so it need not be injected yet when
    // the handlers are registered. The type is copied into each handler.
    for (const auto& [name, type] : kPopupButtons) fields.handler(name, [this, type] { popup->Open(type); });
    describeHud(fields);
    describeDebugPanels(fields);
}

void QuilloRoomRoot::inject(engine::Injector& injector) {
    injector(player);
    injector(nextActionCommand);
    injector(statsManager);
    injector(popup);
    injector(playerGems);
    injector(playerBalances);
    injector(playerLife);
    injector(roomScene);
    injector(roomRecords);
}

void QuilloRoomRoot::onCreate() {
    engine::log::debug("DravikRoom Start");
    QuilloAssetBundlesMaster::Create();
    QuilloAssetBundlesMaster::OnError().subscribe(
        *this, [this](const std::string&) { popup->Open(PopupType::DOWNLOAD_WARNING); });
    // The first root keeps the pointer; a later one does not replace it. OpenRoomScene and the
    // download warning reach the room through it.
    if (!instance) instance = this;
    tween::reserve(kTweenCapacity + kSequenceCapacity);
    mainCanvas = engine::stage().findTagged("MainCanvas");

    // Old saves are brought up to date before OnLevelChanged below reads the player's progress.
    UpgradePlayerStuffPrefs(*player);
    Upgrade_MaxUnlockedRoom_to_LastCompleteRoom(*player);

    if (stuffSetToggle) stuffSetToggle->onToggle.subscribe(*this, [this](int index) { OnStuffSetToggle(index); });
    // The play button stays hidden during the steps before PLAY_LEVEL, so that the player cannot
    // leave for a level in the middle of the tutorial.
    stuffTutorial->onStep.subscribe(
        *this, [this](int step) { levelPlayButton->setActive(step >= QuilloRoomStuffTutorial::PLAY_LEVEL); });
    bonusStuffTutorial->onStep.subscribe(*this, [this](int step) {
        if (step == QuilloRoomBonusStuffTutorial::COMPLETE) ValidateCurrentRoom();
    });
    if (levelGiftBox) levelGiftBox->SelLevelGift(levelGift);
    showDebugTools();
    OnLevelChanged();
    engine::log::debug("DravikRoom End");
}

void QuilloRoomRoot::onStart() {
    engine::log::debug("Start");
    QuilloFirebase::Initialize(*player, *roomScene, *roomRecords);
    VoskUtil::Show(autoDeactivatingObjects);

    // The volume is set to 0 before playing so that the music fades in from silence, reaching 0.5
    // after half a second.
    bgmRoom->setVolume(0);
    bgmRoom->play();
    tween::volume(*bgmRoom, kMusicVolume, kMusicFadeSeconds);

    // Deferred so that the meters attached below are in place when the command gives them their
    // values.
    engine::after(*this, 0, [this] { nextActionCommand->Execute(); });
    playerLife->Attach(this);
    playerGems->Attach(this);
    playerBalances->Attach(this);
    Restart();
}

void QuilloRoomRoot::LoadScene() {
    engine::stage().loadScene(SCENE);
}

// Brings the scene up to date with the player and rebuilds the main room. The load is forced,
// because the room on screen may be the same one with outdated contents. A layout that is not
// built in may arrive later, so the steps after LoadRoom cannot count on the new room being there.
// The loading view shown here is hidden when the load finishes.
void QuilloRoomRoot::Restart() {
    LoadingView::SetVisible(true);
    OnLevelChanged();
    CheckAndShowSP();
    CheckInfiniteLife();
    CheckLevelGift();
    LoadRoom(mainRoomOf(*player), true);
    resumeStuffTutorial();
    SetMode(Mode::GENERAL);
    if (player->LevelNumber > kLastLevelWithoutSignIn) ShallShowSignIn();
    UpdateSignInButton();
}

void QuilloRoomRoot::OnLevelChanged() {
    roomListButton->setActive(player->LastPlayedLevelNumber > 1);
    VoskUtil::ChangeText(levelText, player->LastPlayedLevelNumber);
}

void QuilloRoomRoot::LoadRoom() {
    LoadRoom(mainRoomOf(*player), false);
}

// Loads a room's layout, from the built-in resources or else from an asset bundle, and swaps it
// in. While one load is running, further requests are dropped and not queued, even forced ones;
// force only overrides the check for the room that is already shown.
void QuilloRoomRoot::LoadRoom(const std::string& roomName, bool force) {
    engine::log::debug("LoadRoom {}", roomName);
    if (roomIsLoading || (!force && currRoom && currRoom->name == roomName)) return;
    roomIsLoading = true;
    LoadingView::SetVisible(true);

    // Each path past the guard has to end in this function. It clears roomIsLoading, and if it
    // were skipped, later loads would return at once and the loading view would stay up. A null
    // layout means failure and leaves the current room standing. The name is captured by value
    // because a bundle may arrive after LoadRoom has returned.
    const auto finish = [this, roomName](const engine::TemplateRef& layout) {
        if (layout) instantiateRoom(roomName, *layout);
        // With no room at all on screen, the first room's tutorial must not linger from the scene's start.
        if (!currRoom) UpdateTutorial();
        LoadingView::SetVisible(false);
        roomIsLoading = false;
    };
    const std::string layoutName = "room-" + roomName;
    engine::TemplateRef builtIn;
    try {
        // Room "5" is looked up as "prefab/room/room-5" here, and as "room-5" among the bundles.
        builtIn = engine::resources().findTemplate("prefab/room/" + layoutName);
    } catch (const engine::LoadError& error) {
        engine::log::error("[QuilloRoomRoot] {}", error.what());
        // A built-in layout that fails to load ends the attempt; the bundle is tried only when no
        // built-in one is found.
        return finish(nullptr);
    }
    if (builtIn) return finish(builtIn);
    engine::log::debug("123");
    QuilloAssetBundlesMaster::Instance()->LoadAssetAsync(layoutName, *this, finish);
}

// Does everything that can be refused first: the definition, the check of the layout and the
// making of its nodes. Only then is the old room unloaded, so a broken room leaves the player in
// the previous one.
void QuilloRoomRoot::instantiateRoom(const std::string& roomName, const engine::Template& layout) {
    RoomInventoryRef room = LoadRoomInventory(roomName);
    if (!room) return engine::log::error("[QuilloRoomRoot] room {} has no definition", roomName);
    engine::Node* made = nullptr;
    try {
        checkRoomLayout(layout);
        made = &engine::instantiate(layout, roomParent);
    } catch (const engine::LoadError& error) {
        return engine::log::error("[QuilloRoomRoot] {}", error.what());
    }

    // Has to run before roomInstance is set, since it destroys whatever that points to.
    UnloadCurrentRoom();
    roomInstance = made;
    currRoom = std::move(room);
    currentRoomIsComplete = false;
    if (QuilloRoomShroud::Instance) QuilloRoomShroud::Instance->SetImage(currRoom->Shroud);
    if (currRoom->isBonus) {
        StatsBonusRoomEnter(roomName);
    } else {
        // Only main rooms are remembered as the current one. A bonus room such as "br1" also has
        // the number 1, and storing it would send the player to main room 1. This way LoadRoom
        // without arguments leads back to the main room visited last.
        player->SetCurrentRoomNumber(currRoom->GetRoomNumber());
    }
    if (QuilloBonusRoom::Instance) QuilloBonusRoom::Instance->SetEntered(currRoom->isBonus, roomName);
    UpdateTutorial();
    OpenPlayerStuff();
    UpdateBonusStuffTutorial();
    SetMode(Mode::GENERAL);
}

// Drops the references to the room's views before its node is destroyed, so that none is left
// dangling. roomInstance is already null when destroy runs, and a call without a room does
// nothing. currRoom keeps the old definition until instantiateRoom replaces it.
void QuilloRoomRoot::UnloadCurrentRoom() {
    if (!roomInstance) return;
    roomStuffViewList.clear();
    starStuffView = nullptr;
    stuffSelectionSecond->Hide();
    std::exchange(roomInstance, nullptr)->destroy();
    // Its pictures are in use until the end of this frame. A change of scene on its way, as to a level, lets go of
    // them itself, once the next scene stands.
    engine::after(*this, 0, [] {
        if (engine::stage().isLoading()) return;
        engine::stage().releaseUnused();
        engine::giveBackFreedMemory();
    });
}

void QuilloRoomRoot::ShowUI() {
    VoskUtil::Show(showHideObjects);
    showLifeCounter();
    onShowUI();
}

void QuilloRoomRoot::HideUI() {
    VoskUtil::Hide(showHideObjects);
    onHideUI();
}

// While a reward is on offer the list stays shut, but the mode has gone back to GENERAL by then.
// The UI is hidden before the popup opens, and nothing here shows it again; that takes a call of
// ShowUI.
void QuilloRoomRoot::ShowRoomList() {
    SetMode(Mode::GENERAL);
    if (rewardIsOnOffer()) return;
    HideUI();
    popup->Open(PopupType::ROOM_LIST);
}

void QuilloRoomRoot::OnLevelPlayClick() {
    SetMode(Mode::GENERAL);
    if (rewardIsOnOffer()) return;

    int level = player->LastPlayedLevelNumber;
    // A typed level from 1 to LEVELCOUNT replaces the player's own. Empty or unreadable text and 0
    // are passed over silently, and other numbers are logged and ignored. With the player at level
    // 7, typing 12 gives 12 if that level exists, while 0 and -3 both leave 7.
    if (const std::optional<int> typed = levelInput ? platform::parseInt(levelInput->text()) : std::nullopt) {
        if (*typed >= 1 && *typed <= QuilloConst::LEVELCOUNT) {
            level = *typed;
        } else if (*typed != 0) {
            engine::log::info("[QuilloRoomRoot] there is no level {}: they run from 1 to {}", *typed,
                              QuilloConst::LEVELCOUNT);
        }
    }
    if (level >= QuilloConst::LEVELCOUNT) {
        if (level > QuilloConst::LEVELCOUNT) {
            engine::log::info("[QuilloRoomRoot] level {} is past the last one, {}", level, QuilloConst::LEVELCOUNT);
        }
        popup->Open(PopupType::DRAVIK_MAP_ROOM_COMING_SOON);
        return;
    }
    // Placed after the early returns, so a tap that ends in one of them does not use up the
    // tutorial step.
    stuffTutorial->PassStep(QuilloRoomStuffTutorial::PLAY_LEVEL);
    if (level <= 2) {
        using enum StatsManager::StatsConversions;
        statsManager->logConversion(level == 1 ? TUTORIAL_TAP_PLAY_FIRST : TAP_PLAY_SECOND);
    }
    engine::startRoutine(*this, openLevelDetail(level));
}

// Waits for the end of the frame before loading the level, so the tap's own frame is finished
// first. The detail popup opens only after a successful load, which it depends on for the level to
// show.
engine::Routine QuilloRoomRoot::openLevelDetail(int level) {
    co_await engine::endOfFrame();
    if (LoadLevelToPlay(*player, level)) {
        popup->Open(PopupType::LEVEL_DETAIL);
    } else {
        // The load has logged what is wrong with the level; the player is told that more are on the way.
        popup->Open(PopupType::DRAVIK_MAP_ROOM_COMING_SOON);
    }
}

std::optional<engine::RgbPicture> QuilloRoomRoot::SnapshotRoom() const {
    engine::Window* window = engine::Window::current();
    if (!window || !mainCanvas) return std::nullopt;
    // The picture is of the whole window; mainCanvas is only checked for being there and does not
    // crop it.
    return window->snapshot();
}

void QuilloRoomRoot::PlayClickSFX() {
    // A missing click sound is passed over, so a button works without it.
    if (AudioSFX* click = AudioSFX::Find(SFX::Type::BUTTON_CLICKED)) click->PlaySound();
}

}  // namespace quillo
