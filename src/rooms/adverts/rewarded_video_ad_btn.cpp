/*
 * Runs a button that gives a reward for watching a video. Each update locks or unlocks it by
 * whether a video is available. A tap registers a listener under the key of the reward type and
 * then asks the ad manager for a video; when the listener is called, grantReward() hands out the
 * reward. Most rewards are a method of a screen above the button, while the daily gems go straight
 * to the player. Analytics hears of it only when grantReward() returns true.
 */
#include "rooms/adverts/rewarded_video_ad_btn.h"

#include "core/player/player.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/popups/level_completed_view.h"
#include "match/popups/out_of_moves_view.h"
#include "online/adverts/ad_manage.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "rooms/level_entry/level_detail_view.h"
#include "rooms/rewards/daily_bonus_day_view.h"
#include "rooms/shops/life_shop_view.h"
#include "rooms/shops/popup_congrats_commands.h"

namespace quillo {

namespace {

using RewardType = RewardedVideoAdBtn::RewardType;

// OnWatchVideo() indexes this table by the enumerator's value, so the rows must stay in the order
// of RewardType.
constexpr std::pair<std::string_view, RewardType> kRewardTypes[] = {
    {"Start", RewardType::Start},     {"Over", RewardType::Over}, {"Win", RewardType::Win},
    {"Lives", RewardType::Lives},     {"Sign", RewardType::Sign}, {"Turntable", RewardType::Turntable},
    {"watchAd", RewardType::watchAd},
};

constexpr int kFirstWatchKey = 101;
constexpr int kWinCoins = 150;
constexpr int kDailyGems = 10;

}  // namespace

void RewardedVideoAdBtn::inject(engine::Injector& injector) {
    injector(player);
    injector(popupDismissCommand);
    injector(popupADCongratsCommand);
}

void RewardedVideoAdBtn::describe(engine::Fields& fields) {
    fields.choice("rewardType", rewardType, kRewardTypes);
    fields.required("btnVideo", btnVideo);
    fields.field("LEVEL_DETAIL", LEVEL_DETAIL);
}

void RewardedVideoAdBtn::onCreate() {
    btnVideo->onClick.subscribe(*this, [this] { OnClickVideo(); }, "OnClickVideo");
}

void RewardedVideoAdBtn::onDestroy() {
    // Takes back the listener from OnClickVideo(), so that a video ending later does not call a
    // destroyed button. The manager may already be gone by then.
    if (ADManage* manager = ADManage::Instance()) manager->RemoveListener(watchKey(), *this);
}

void RewardedVideoAdBtn::onUpdate() {
    Lock(!ADManage::Instance() || !platform::adverts().isRewardedVideoAvailable());
}

void RewardedVideoAdBtn::Lock(bool locked) {
    // Called on every update, so it returns early unless the state changes, which saves walking
    // through the images each time.
    if (std::exchange(isLock, locked) == locked) return;
    btnVideo->interactable = !locked;
    for (auto* image : btnVideo->node().getAllInChildren<engine::Image>(engine::Search::All)) image->setGrey(locked);
}

std::string RewardedVideoAdBtn::watchKey() const {
    // The key follows the enumerator's value: a type with value 2 listens on "103". Reordering
    // RewardType therefore changes the keys.
    return std::to_string(kFirstWatchKey + static_cast<int>(rewardType));
}

// Listening from the tap on gives the reward to this button, even if another has the same type.
void RewardedVideoAdBtn::OnClickVideo() {
    ADManage* manager = ADManage::Instance();
    if (!manager) return;
    manager->AddListener(watchKey(), *this, [this] { OnWatchVideo(); });
    manager->ShowVideoAds(watchKey());
}

void RewardedVideoAdBtn::OnWatchVideo() {
    if (grantReward()) platform::analytics().event("Reward", kRewardTypes[static_cast<std::size_t>(rewardType)].first);
}

// The screen's type is deduced from the method, so a caller names only the method. `Arguments` is
// deduced from both the method and the values passed, so their types must match exactly.
template <class Screen, class... Arguments>
bool RewardedVideoAdBtn::grantThrough(void (Screen::*grant)(Arguments...), Arguments... arguments) {
    // The search goes upwards from LEVEL_DETAIL when that is set, and otherwise from the button
    // itself.
    Screen* screen = (LEVEL_DETAIL ? *LEVEL_DETAIL : node()).template getInParents<Screen>();
    if (!screen) {
        engine::log::error("{}: there is no {} to grant the reward", node().path(), engine::typeName(typeid(Screen)));
        return false;
    }
    (screen->*grant)(arguments...);
    return true;
}

bool RewardedVideoAdBtn::grantReward() {
    switch (rewardType) {
        case RewardType::Start:
            // Added first, so that the booster is already on the list when OnPlay() runs.
            player->AddToPreLevelBoosterList(BoosterType::AD_LEVEL_EXTRA_MOVES);
            return grantThrough(&LevelDetailView::OnPlay);
        case RewardType::Over:
            return grantThrough(&OutOfMovesView::OnPlayOnAD);
        case RewardType::Win:
            return grantThrough(&LevelCompletedView::AddADCoins, kWinCoins);
        case RewardType::Lives:
            return grantThrough(&LifeShopView::OnADItemSelected);
        case RewardType::Sign:
            return grantThrough(&DailyBonusDayView::OnClickGetRewardWithAD);
        case RewardType::watchAd:
            return grantDailyGems();
        case RewardType::Turntable:
            break;
    }
    return true;
}

bool RewardedVideoAdBtn::grantDailyGems() {
    // DayAdGemsTime() counts the rewards left. With 1 left, this video brings it to 0 and pays 10
    // gems; the next one pays nothing and returns false, so no event is sent.
    if (player->DayAdGemsTime() <= 0) return false;
    player->SetDayAdGemsTime(player->DayAdGemsTime() - 1);
    player->AddGems(kDailyGems);
    popupDismissCommand->Execute(true);
    popupADCongratsCommand->OpenDayAD();
    return true;
}

}  // namespace quillo
