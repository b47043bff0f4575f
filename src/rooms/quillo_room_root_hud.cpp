// The HUD's counters, infinite lives, and the gifts and offers that a visit may bring.
#include <fmt/core.h>

#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/player/timer_utils.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/services/stats_manager.h"
#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "rooms/bonus/bonus_room_schedule.h"
#include "rooms/bonus/quillo_bonus_room_coming_soon_popup.h"
#include "rooms/gifts/quillo_level_gift_box.h"
#include "rooms/gifts/quillo_level_gift_popup.h"
#include "rooms/quillo_room_root.h"
#include "rooms/rewards/quillo_spetial_offer.h"

namespace quillo {

namespace {

// The same stored timer is extended by grantInfiniteLife and read by QuilloInfiniteLifePopup, so
// the HUD, the grant and the popup have to go on using one key.
constexpr const char* kInfiniteLifeTimer = TimerUtils::INFINITE_LIFE_EXPIRED_PREF;
// Compared with the last played level: at 14 CheckInfiniteLife leaves at once, at 15 it may give
// the free hour.
constexpr int kFreeHourLevel = 15;
constexpr int kRateRewardCoins = 500;
constexpr int kRateRewardGems = 200;

// Runs until its routine is stopped. A punch is awaited to its end before the pause begins, so the
// punches of one routine do not overlap.
engine::Routine keepShaking(engine::Node* box) {
    constexpr float kShortestPause = 1;
    constexpr float kLongestPause = 7;
    for (;;) {
        co_await tween::punchPosition(*box, {0, 20}, 0.25f, 3).ease(engine::Ease::InBack).completion();
        co_await engine::seconds(engine::presentationRandom().range(kShortestPause, kLongestPause));
    }
}

}  // namespace

// The strings are the keys that fields and handlers are bound by, odd spellings included. Renaming
// a member here does not rename its key.
void QuilloRoomRoot::describeHud(engine::Fields& fields) {
    fields.field("coinsAmountText", coins.label);
    fields.field("couponsAmountText", coupons.label);
    fields.field("gemsAmountText", gemsAmountText);
    fields.field("livesAmountText", livesAmountText);
    fields.field("Lives", Lives);
    fields.field("InfiniteLife", InfiniteLife);
    fields.field("InfiniteLifeTimer", InfiniteLifeTimer);
    fields.field("levelGiftBox", levelGiftBox);
    fields.field("levelGiftButton", levelGiftButton);
    fields.field("spetialOffer", spetialOffer);
    fields.field("signInButton", signInButton);
    fields.handler("OnInfiniteLifeClick", this, &QuilloRoomRoot::OnInfiniteLifeClick);
    fields.handler("OnLevelGiftBox", this, &QuilloRoomRoot::OnLevelGiftBox);
    fields.handler("OnDailyBonusDay", this, &QuilloRoomRoot::OnDailyBonusDay);
    fields.handler("ShowSPPopup", this, &QuilloRoomRoot::ShowSPPopup);
}

// Counters

void QuilloRoomRoot::Update(ObservationSubjectInterface* theChangedSubject) {
    // A change of any one subject refreshes all four amounts, the coupons too, which have no
    // subject of their own in this test.
    if (theChangedSubject == playerGems || theChangedSubject == playerBalances || theChangedSubject == playerLife) {
        UpdatePlayerAssets();
    }
}

// Counts from the number now on screen, not from the last target. If coins are at 350 on their way
// from 100 to 600 and a new balance of 800 comes in, the next count runs from 350 to 800.
void QuilloRoomRoot::countTo(Counter& counter, int value) {
    constexpr float kCountingSeconds = 0.2f;
    // Two counts running at once would both write to the same label and to `shown`.
    counter.counting.kill();
    // The tween runs from 0 to 1, since a float cannot hold every balance.
    counter.counting =
        tween::value(*this, 0, 1, kCountingSeconds, [&counter, from = counter.shown, value](float share) {
            // Interpolated in double, which holds every int exactly. Halfway from 100 to 600 this
            // gives 350.
            counter.shown = static_cast<int>(engine::lerp<double>(from, value, share));
            VoskUtil::ChangeText(counter.label, counter.shown);
        });
}

void QuilloRoomRoot::SetCoinsAmount(int value) {
    countTo(coins, value);
}

void QuilloRoomRoot::SetCouponsAmount(int value) {
    countTo(coupons, value);
}

void QuilloRoomRoot::SetGemsAmount(int value) {
    VoskUtil::ChangeText(gemsAmountText, value);
}

void QuilloRoomRoot::SetLivesAmount(int value) {
    VoskUtil::ChangeText(livesAmountText, value);
}

// Pushes the player's present balances to the labels. Coins and coupons count up or down to them,
// while gems and lives change at once.
void QuilloRoomRoot::UpdatePlayerAssets() {
    SetCoinsAmount(player->Coins());
    SetGemsAmount(player->Gems());
    SetLivesAmount(player->Lives());
    SetCouponsAmount(player->BeanAmount());
}

void QuilloRoomRoot::ResetCouponsAmount() {
    // Changes the player's balance only; the label follows at the next UpdatePlayerAssets.
    player->SetBeanAmount(0);
}

// Infinite lives

void QuilloRoomRoot::CheckInfiniteLife() {
    if (player->LastPlayedLevelNumber < kFreeHourLevel) return;
    // A stored expiry, even one long past, ends the method here, so the free hour below is given
    // only while no expiry is stored.
    if (const auto expiry = TimerUtils::GetTimerExpired(kInfiniteLifeTimer)) {
        return TimerUtils::getTimerIsActive(*expiry, kInfiniteLifeTimer) ? ActivateInfiniteLife(*expiry)
                                                                         : DisableInfiniteLife();
    }
    const platform::Instant expiry = platform::now() + std::chrono::hours(1);
    // Stored before the activation, because ActivateInfiniteLife reads the time left back through
    // the key.
    TimerUtils::SetTimerExpired(expiry, kInfiniteLifeTimer);
    ActivateInfiniteLife(expiry);
    player->SetLives(Player::kMaxLives);
    player->RefreshLife(true);
    OnInfiniteLifeClick();
}

void QuilloRoomRoot::ActivateInfiniteLife(platform::Instant expiry) {
    lifeIsInfinite = true;
    showLifeCounter();
    // Only one countdown may run. An older one would go on writing to the label and would end the
    // infinite lives at its own expiry, although a grant has since moved it.
    infiniteLifeCountdown.stop();
    // Measured once, at the start, as the upper limit for what the countdown may find later.
    const int guard = TimerUtils::GetTimerExpiredTimeLeft(kInfiniteLifeTimer);
    engine::log::debug("[QuilloRoomRoot] infinite lives for at most {} s", guard);
    infiniteLifeCountdown = engine::startRoutine(*this, countInfiniteLifeDown(expiry, guard));
}

// More time left than the guard allows means that the clock has been set back.
engine::Routine QuilloRoomRoot::countInfiniteLifeDown(platform::Instant expiry, int guard) {
    constexpr std::int64_t kGuardTolerance = 2;
    // The starting 1 only lets the loop begin; the first pass replaces it. With a guard of 600, a
    // clock set back by five minutes soon after the start makes `left` about 900, which is above
    // 602 and ends the countdown.
    for (std::int64_t left = 1; left > 0 && left <= guard + kGuardTolerance;) {
        // The cast drops the fraction and the 1 makes up for it: 89.4 seconds left become 89, then
        // 90, shown as "01:30". Minutes are not carried into hours, so an hour and a half reads
        // "90:00".
        left = std::chrono::duration_cast<std::chrono::seconds>(expiry - platform::now()).count() + 1;
        if (left < 0) break;
        VoskUtil::ChangeText(InfiniteLifeTimer, fmt::format("{:02}:{:02}", left / 60, left % 60));
        co_await engine::seconds(1);
    }
    // Both ways out of the loop, time run out and clock set back, end the infinite lives here.
    VoskUtil::ChangeText(InfiniteLifeTimer, "");
    DisableInfiniteLife();
}

void QuilloRoomRoot::DisableInfiniteLife() {
    lifeIsInfinite = false;
    infiniteLifeCountdown.stop();
    // The member is emptied before the popup is told to cancel, so nothing that runs during the
    // cancel finds the old popup here.
    if (const auto open = std::exchange(infiniteLifePopup, nullptr)) open->OnCancel();
    showLifeCounter();
}

void QuilloRoomRoot::showLifeCounter() {
    // The two nodes take turns, so `lifeIsInfinite` must be set before this is called.
    VoskUtil::SetActive(InfiniteLife, lifeIsInfinite);
    VoskUtil::SetActive(Lives, !lifeIsInfinite);
}

void QuilloRoomRoot::OnInfiniteLifeClick() {
    // Kept so that DisableInfiniteLife can close the popup when the time runs out while it is
    // open.
    infiniteLifePopup = popup->Open(PopupType::DRAVIK_INFINITE_LIFE);
}

// Gifts and offers

void QuilloRoomRoot::CheckLevelGift() {
    const int level = player->LastPlayedLevelNumber;
    if (level < levelGift.noticeLevel - 1) player->SetLevelRewardClaimed(levelGift.targetLevel);
    // The box appears above the notice level, which may be before the gift can be had. It shakes
    // only above the target level as well.
    const bool shown = level > levelGift.noticeLevel && !player->LevelRewardIsClaimed(levelGift.targetLevel);
    VoskUtil::SetActive(levelGiftBox, shown);

    // Stopped on every check, so that repeated checks do not stack routines on one button.
    giftShaking.stop();
    if (levelGiftButton && shown && level > levelGift.targetLevel) {
        giftShaking = engine::startRoutine(*levelGiftButton, keepShaking(levelGiftButton));
    }
}

void QuilloRoomRoot::OnLevelGiftBox() {
    // Created without being shown, so that the gift is set before the popup appears.
    auto* view = popup->Create<QuilloLevelGiftPopup>(PopupType::DRAVIK_LEVEL_GIFT);
    if (!view) return;
    view->SetLevelReward(levelGift);
    view->Show();
    giftShaking.stop();
    // Stopping the routine starts no further punch; the one already under way is a tween and has
    // to be killed by itself.
    if (levelGiftButton) tween::kill(*levelGiftButton);
}

// The gift is taken by value, so the amounts cleared below change this copy and not the caller's.
// A second claim for the same target level pays nothing but still refreshes the HUD.
void QuilloRoomRoot::ClaimLevelReward(LevelGift gift) {
    if (!player->LevelRewardIsClaimed(gift.targetLevel)) {
        // A gift holds only the kinds that its popup shows.
        gift.reward.PRE_LEVEL_SUPER_COLORSAmount = gift.reward.BOWLAmount = 0;
        gift.reward.payTo(*player);
        player->SetLevelRewardClaimed(gift.targetLevel);
    }
    CheckInfiniteLife();
    CheckLevelGift();
}

void QuilloRoomRoot::ShallShowSignIn() {
    if (player->LastSignInTime() != 0) {
        // Indexed by the value of SignType, so the names must keep the order of its enumerators,
        // and a new enumerator needs a name here.
        constexpr const char* kSignTypeNames[] = {"Normal", "NotEvent", "BreakSerial"};
        const SignType signType = TimerUtils::GetCurrentSignDay(player->LastSignInTime());
        engine::log::debug("signType{}", kSignTypeNames[static_cast<std::size_t>(signType)]);
        if (signType == SignType::NotEvent) return;
        // A missed day starts the week again: with a count of 0 the popup offers day 1.
        if (signType == SignType::BreakSerial) player->SetSignInCount(0);
    }
    OnDailyBonusDay();
}

// Asks the same question as ShallShowSignIn but changes nothing, and adds a lowest level. A last
// sign-in time of 0 means that there has been none, so it is tested before any day is worked out
// from it.
bool QuilloRoomRoot::signInIsDue() const {
    return player->LevelNumber > kLastLevelWithoutSignIn &&
           (player->LastSignInTime() == 0 ||
            TimerUtils::GetCurrentSignDay(player->LastSignInTime()) != SignType::NotEvent);
}

void QuilloRoomRoot::UpdateSignInButton() {
    // DailyBonusDayView calls this right after a claim, when the new sign-in time makes the button
    // go.
    if (signInButton) signInButton->setActive(signInIsDue());
}

void QuilloRoomRoot::OnDailyBonusDay() {
    popup->Open(PopupType::DAILY_BONUS_DAY);
}

void QuilloRoomRoot::CheckAndShowSP() {
    // The level passed is the last one played, not the one the player is due to play.
    if (spetialOffer) spetialOffer->CheckSPAvailable(player->LastPlayedLevelNumber);
}

void QuilloRoomRoot::ShowSPPopup() {
    popup->Open(PopupType::SP_ONE_POPUP);
}

void QuilloRoomRoot::addRateReward() {
    player->AddCoins(kRateRewardCoins);
    player->AddGems(kRateRewardGems);
}

void QuilloRoomRoot::setRated() {
    player->RateUsShowed();
}

void QuilloRoomRoot::PopupBonusRoomComingSoon() {
    if (auto* view = popup->Open<QuilloBonusRoomComingSoonPopup>(PopupType::DRAVIK_BONUS_ROOM_COMING_SOON)) {
        view->SetRoom(LoadRoomInventory(BonusRoomSchedule::GetNextRoom()));
    }
}

void QuilloRoomRoot::StatsBonusRoomEnter(const std::string& roomName) {
    // The logged number joins the room and the level: at level 37 it is 2037 for "br2" and 1037
    // for any other room. Nothing is logged once the player has started a bonus room.
    if (!player->isBonusRoomStarted())
        statsManager->logABParam(player->LevelNumber + (roomName == "br2" ? 2000 : 1000), 1);
}

}  // namespace quillo
