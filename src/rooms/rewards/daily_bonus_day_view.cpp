/*
 * Pays out the daily sign-in reward and draws the tiles of its week. The player's sign-in count
 * links the two: it holds the day claimed last, and both the popup and its tiles work out today
 * from it. A finished week is set back to 0 when the popup is created, before the tiles read the
 * count. A claim stores the new day and the time, pays, refreshes the room's button, and then
 * replaces the popup with the congratulations.
 */
#include "rooms/rewards/daily_bonus_day_view.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/player/timer_utils.h"
#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "rooms/quillo_room_root.h"
#include "rooms/rewards/infinite_life.h"
#include "rooms/shops/popup_congrats_commands.h"

namespace quillo {

namespace {

/// An advert doubles all of it but the infinite lives.
struct DayReward {
    std::vector<std::pair<BoosterType, int>> boosters = {};
    int coins = 0;
    int gems = 0;
    int infiniteLifeMinutes = 0;
};

// Entry 0 is day 1. The length of this table sets the length of the week in the code below.
const DayReward kWeek[] = {
    {.boosters = {{BoosterType::PRE_LEVEL_STRIPE_BOMBS, 1}}},
    {.boosters = {{BoosterType::PRE_LEVEL_SUPER_COLORS, 1}}},
    {.infiniteLifeMinutes = 60},
    {.coins = 500},
    {.boosters = {{BoosterType::BRUSH, 1}}},
    {.boosters = {{BoosterType::BOWL, 1}}},
    {.boosters = {{BoosterType::PRE_LEVEL_STRIPE_BOMBS, 2}, {BoosterType::PRE_LEVEL_SUPER_COLORS, 2}}, .gems = 50},
};

// With `times` at 2, the last day pays four of each booster and 100 gems.
void grant(Player& player, const DayReward& reward, int times) {
    for (const auto& [type, amount] : reward.boosters) player.IncreaseBoosterAsset(type, amount * times);
    if (reward.infiniteLifeMinutes > 0) grantInfiniteLife(player, reward.infiniteLifeMinutes);
    if (reward.coins > 0) player.AddCoins(std::int64_t{reward.coins} * times);
    if (reward.gems > 0) player.AddGems(std::int64_t{reward.gems} * times);
}

}  // namespace

void DailyBonusDayView::inject(engine::Injector& injector) {
    PopupView::inject(injector);
    injector(player);
    injector(popupDismissCommand);
    injector(popupADCongratsCommand);
}

void DailyBonusDayView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.handler("OnClickGetReward", this, &DailyBonusDayView::OnClickGetReward);
}

// Before the tiles start, so that they show a finished week as a new one.
void DailyBonusDayView::onCreate() {
    // After a full week the count is 7. Left so, today would be day 8 and every tile would be
    // ticked off.
    if (player->SignInCount() < 0 || player->SignInCount() >= std::ssize(kWeek)) player->SetSignInCount(0);
}

void DailyBonusDayView::GetSignInReward(bool withBuff) {
    // A second click while the popup closes would otherwise claim the following day too.
    if (isClosing()) return;
    // A count of 0 gives day 1 and a count of 6 gives day 7; a count of 7 wraps round to day 1.
    const int day = player->SignInCount() % static_cast<int>(std::size(kWeek)) + 1;
    player->SetSignInCount(day);
    player->SetLastSignInTime(TimerUtils::GetCurrentTimeStamp());
    grant(*player, kWeek[day - 1], withBuff ? 2 : 1);
    // Comes after the sign-in time is stored, since the button's state is worked out from it.
    if (QuilloRoomRoot* room = QuilloRoomRoot::instance) room->UpdateSignInButton();
    engine::log::debug("[SignIn] the {} reward of day {}", withBuff ? "doubled" : "plain", day);
    popupDismissCommand->Execute(true);
    popupADCongratsCommand->OpenSignInSuccessView(day);
}

void DailyBonusDayItemView::inject(engine::Injector& injector) {
    injector(player);
}

void DailyBonusDayItemView::describe(engine::Fields& fields) {
    fields.field("Days", Days);
    fields.required("imgIcon", imgIcon);
    fields.required("imgSelect", imgSelect);
    fields.field("todayMark", todayMark);
    fields.required("GrayColor", GrayColor);
}

void DailyBonusDayItemView::onStart() {
    // With a count of 2, tiles 1 and 2 are ticked and white, tile 3 is marked as today's, and
    // later tiles are greyed.
    const int today = player->SignInCount() + 1;
    VoskUtil::SetActive(imgSelect, Days < today);
    VoskUtil::SetActive(todayMark, Days == today);
    // Today's icons keep the colour they were made with.
    if (Days == today) return;
    for (engine::Image* icon : imgIcon) icon->setColor(Days < today ? engine::kWhite : GrayColor);
}

}  // namespace quillo
