#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/observation_subject.h"
#include "engine/inject/view.h"
#include "engine/render/window.h"
#include "engine/resources/template.h"
#include "engine/tween/tween.h"
#include "rooms/model/room_progress.h"

namespace quillo {

namespace engine {
class Label;
class TextInput;
}  // namespace engine

class NextActionCommand;
class Player;
class PlayerBalances;
class PlayerGems;
class PlayerLife;
class PopupCommand;
class PopupView;
class QuilloCoinsFlySimple;
class QuilloLevelGiftBox;
class QuilloLevelPlayHint;
class QuilloProgressStarFlight;
class QuilloRadialProgressBar;
class QuilloRoomBonusStuffTutorial;
class QuilloRoomStuffTutorial;
class QuilloRoomStuffView;
class QuilloSpetialOffer;
class QuilloStuffBrowser;
class QuilloStuffPriceLabel;
class QuilloStuffSelectionSecond;
class RoomRecords;
class RoomScene;
class QuilloStuffSetToggleView;
class StatsManager;

/// The root of the room scene. It owns the room on screen, makes every decision about decorating it, and leads into
/// the next level. The scene's views only show state and report taps to it.
///
/// Its operations are spread over quillo_room_root*.cpp by topic.
class QuilloRoomRoot final : public engine::ContextView, public ObserverInterface, public RoomProgress {
public:
    enum class Mode {
        GENERAL,        ///< the markers of the items on offer show
        PRICE_LIST,     ///< one item's price tag is open
        STUFF_BROWSER,  ///< one item's variants are being tried, or the star is flying
    };

    static constexpr const char* SCENE = "room";

    /// None outside the room scene.
    static inline engine::Handle<QuilloRoomRoot> instance;

    Player* player = nullptr;
    /// Template fields, for the parts of the HUD that show and hide by rules of their own.
    engine::Event<> onShowUI;
    engine::Event<> onHideUI;

    void describe(engine::Fields& fields) override;
    void inject(engine::Injector& injector) override;
    void Update(ObservationSubjectInterface* theChangedSubject) override;

    // The scene and its room

    static void LoadScene();
    /// Begins a visit: the player's main room, and whatever gifts and offers are due.
    void Restart();
    /// Dropped while another room is loading. If the room cannot be had, the one on screen stays.
    void LoadRoom(const std::string& roomName, bool force);
    void LoadRoom(int roomNumber, bool force) { LoadRoom(std::to_string(roomNumber), force); }
    /// The player's main room, unless it is on screen.
    void LoadRoom();
    void UnloadCurrentRoom();
    bool IsRoomLoading() const { return roomIsLoading; }

    /// None before the first load.
    const RoomInventoryRef& CurrentRoom() const { return currRoom; }
    bool IsBonusRoom() const { return currRoom && currRoom->isBonus; }
    engine::SpriteRef GetClientAvatar() const { return currRoom ? currRoom->clientAvatar : nullptr; }
    engine::SpriteRef GetHouseIcon() const { return currRoom ? currRoom->houseIcon : nullptr; }
    Reward GetRoomReward() const { return currRoom ? currRoom->reward : Reward{}; }

    void ShowUI();
    void HideUI();
    void ShowRoomList();
    void OnLevelPlayClick();
    void PlayClickSFX();
    /// The room as the player sees it, at the canvas's size in pixels. None when the game draws nothing.
    std::optional<engine::RgbPicture> SnapshotRoom() const;

    // Decorating

    void SetMode(Mode newMode, QuilloRoomStuffView* roomStuffView = nullptr);
    bool ModeIs(Mode theMode) const { return currentMode == theMode; }
    /// Shows the stored decor in the loaded room.
    void OpenPlayerStuff();
    /// Shows or hides the markers of the items that are on offer.
    void SetPurchaseEnabled(bool value);
    void OpenStuffBrowser(QuilloRoomStuffView& roomStuffView);
    void OnStuffVariantSelected(QuilloRoomStuffView& stuffView);
    void AcceptStuffChanges(QuilloRoomStuffView& roomStuffView);
    void OnStuffBrowserActive(bool active);
    /// Pays the loaded room's reward, once ever.
    void ClaimRoomReward();
    /// Previews one variant on every item; below 0, goes back to the player's own decor.
    void OnStuffSetToggle(int stuffSetIndex);
    bool PlayerStuffIsEnabled() const;

    // Counters, gifts and timed checks

    void SetCoinsAmount(int value);
    void SetCouponsAmount(int value);
    void SetGemsAmount(int value);
    void SetLivesAmount(int value);
    void UpdatePlayerAssets();
    void ResetCouponsAmount();

    /// Shows the infinite-life timer as it is stored, and gives the free hour when that is due.
    void CheckInfiniteLife();
    void CheckInfiniteLifeEx() { CheckInfiniteLife(); }
    void ActivateInfiniteLife(platform::Instant expiry);
    void DisableInfiniteLife();
    void OnInfiniteLifeClick();

    void CheckLevelGift();
    void OnLevelGiftBox();
    void ClaimLevelReward(LevelGift gift);
    void ShallShowSignIn();
    /// The sign-in popup, also from the HUD's button, which shows while the day's bonus waits to be claimed.
    void OnDailyBonusDay();
    /// Shows the HUD's sign-in button exactly while the visit's sign-in check would open the popup.
    void UpdateSignInButton();
    void CheckAndShowSP();
    void ShowSPPopup();
    void addRateReward();
    void setRated();
    void PopupBonusRoomComingSoon();

    // The developer panels

    void ShowDebugPanel_DEBUG();
    void ShowMainDebugPanel_DEBUG();
    void AssetBundlesPanel_Show_DEBUG();
    void SetRoomAlmostCompleted_DEBUG();
    void CheckLevelsExist_DEBUG();
    /// The names from the scene's top node down to this one, parted by "/"; empty for none.
    static std::string GetPath(const engine::Node* object);
    /// Marks the variant chosen for the first room's flower box, for an A/B test.
    void updateDataTest(const QuilloRoomStuffView& item);

private:
    /// The sign-in bonus waits for a player past the first levels.
    static constexpr int kLastLevelWithoutSignIn = 9;

    /// A number in the HUD that counts towards its new value.
    struct Counter {
        engine::Handle<engine::Label> label;
        int shown = 0;
        engine::Tween counting;
    };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void describeHud(engine::Fields& fields);
    void describeDebugPanels(engine::Fields& fields);
    void showDebugTools();
    void OnLevelChanged();
    void instantiateRoom(const std::string& roomName, const engine::Template& layout);
    engine::Routine openLevelDetail(int level);

    void storeVariant(const QuilloRoomStuffView& view);
    void grantFirstVariant(QuilloRoomStuffView& view);
    void restoreLostPurchases();
    void enterGeneralMode();
    void openPriceLabel(QuilloRoomStuffView& view);
    void purchase(QuilloRoomStuffView& view);
    void CheckForStarStuff();
    void ValidateCurrentRoom();
    void recordRoomCompletion();
    /// Leaving the browser can complete the room, and then its reward comes before whatever the player asked for.
    bool rewardIsOnOffer() const;
    float shareOfRoom(int itemCount) const;
    void UpdateRoomProgress();
    void CheckRateUsNeedToShow(const QuilloRoomStuffView& roomStuffView);
    bool roomTakesTaps() const;

    void UpdateTutorial();
    bool firstItemIsBought() const;
    void resumeStuffTutorial();
    void UpdateBonusStuffTutorial();
    void showSecondStuffTutorial(int itemCount);

    void countTo(Counter& counter, int value);
    void showLifeCounter();
    engine::Routine countInfiniteLifeDown(platform::Instant expiry, int guard);
    void StatsBonusRoomEnter(const std::string& roomName);
    bool signInIsDue() const;
    engine::Routine checkLevels();

    NextActionCommand* nextActionCommand = nullptr;
    StatsManager* statsManager = nullptr;
    PopupCommand* popup = nullptr;
    PlayerGems* playerGems = nullptr;
    PlayerBalances* playerBalances = nullptr;
    PlayerLife* playerLife = nullptr;
    RoomScene* roomScene = nullptr;  ///< for the run's services, which outlive the scene
    RoomRecords* roomRecords = nullptr;

    // Parts of the scene
    engine::Handle<engine::TextInput> levelInput;
    std::vector<engine::Handle<engine::Node>> autoDeactivatingObjects;
    engine::Handle<engine::AudioSource> bgmRoom;
    engine::Handle<engine::Node> roomParent;
    engine::Handle<QuilloStuffPriceLabel> stuffPriceLabel;
    engine::Handle<QuilloStuffBrowser> stuffBrowser;
    engine::Handle<QuilloStuffSetToggleView> stuffSetToggle;
    engine::Handle<QuilloRoomStuffTutorial> stuffTutorial;
    engine::Handle<QuilloRoomBonusStuffTutorial> bonusStuffTutorial;
    engine::Handle<QuilloLevelPlayHint> levelPlayHint;
    engine::Handle<QuilloStuffSelectionSecond> stuffSelectionSecond;
    engine::Handle<engine::Node> levelPlayButton;
    engine::Handle<engine::Node> roomListButton;
    engine::Handle<engine::Label> levelText;
    engine::Handle<QuilloCoinsFlySimple> coinsFlySimple;
    engine::Handle<QuilloCoinsFlySimple> beansFlySimple;
    engine::Handle<QuilloProgressStarFlight> progressStarFlight;
    engine::Handle<QuilloRadialProgressBar> progressBar;
    std::vector<engine::Handle<engine::Node>> showHideObjects;
    engine::Handle<engine::Label> gemsAmountText;
    engine::Handle<engine::Label> livesAmountText;
    engine::Handle<engine::Node> Lives;
    engine::Handle<engine::Node> InfiniteLife;
    engine::Handle<engine::Label> InfiniteLifeTimer;
    engine::Handle<QuilloLevelGiftBox> levelGiftBox;
    engine::Handle<engine::Node> levelGiftButton;  ///< what shakes, since a layout holds the box in its place
    engine::Handle<QuilloSpetialOffer> spetialOffer;
    engine::Handle<engine::Node> signInButton;
    engine::Handle<engine::Node> debugTools;
    engine::Handle<engine::Node> debugPanelParent;
    engine::Handle<engine::Node> mainDebugPanelParent;
    engine::Handle<engine::Node> AssetBundlesPanel_DEBUG;
    engine::Handle<engine::Label> debugPanel;

    engine::Handle<engine::Node> mainCanvas;

    // The room on screen
    RoomInventoryRef currRoom;
    engine::Handle<engine::Node> roomInstance;
    std::vector<engine::Handle<QuilloRoomStuffView>> roomStuffViewList;  ///< in purchase order, without the star item
    engine::Handle<QuilloRoomStuffView> starStuffView;
    int PurchasedStuffCount = 0;
    bool currentRoomIsComplete = false;
    bool roomIsLoading = false;
    engine::Handle<PopupView> roomCompletePopup;

    std::optional<Mode> currentMode;
    engine::Handle<QuilloRoomStuffView> currentStuffView;
    std::optional<int> safeStuffVariant;  ///< to go back to if the browser is left without OK
    bool starIsInProgress = true;         ///< the star still waits on the progress bar
    bool highlightStuffSelectors = true;  ///< the markers have not pulsed yet

    Counter coins;
    Counter coupons;
    bool lifeIsInfinite = false;
    engine::RoutineHandle infiniteLifeCountdown;
    engine::Handle<PopupView> infiniteLifePopup;
    LevelGift levelGift{1000, 1025, {.gemAmount = 25, .preboosterAmount = 2, .hammerAmount = 2, .brushAmount = 2}};
    engine::RoutineHandle giftShaking;
    engine::RoutineHandle levelCheck;
};

}  // namespace quillo
