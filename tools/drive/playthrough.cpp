/*
 * Plays the game by reading the screen and tapping what it finds there. Each `step` takes one
 * action by priority: the topmost popup, then the room, then a running match, and otherwise the
 * button that leads on. It then lets the game settle and compares a progress figure made of the
 * saved level number and the purchase counters. Steps that change nothing are counted, and too
 * many in a row end the run with a DriverError.
 */
#include "drive/playthrough.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player/player.h"
#include "core/quillo_const.h"
#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "match/match_game_root.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/quillo_room_root.h"

namespace quillo {
namespace {

/// Enough for a long run of losses on a hard level.
constexpr int kMostStepsWithoutProgress = 600;
// Compared with `lastBonusVisit`, which starts at 0: the first visit can come at level 4, and
// after a visit at level 4 the next is due at level 8.
constexpr int kLevelsBetweenBonusVisits = 4;

int lastCompleteRoom() {
    return platform::prefs().getInt(Player::LAST_COMPLETE_ROOM);
}

}  // namespace

int Playthrough::nextLevel() {
    return platform::prefs().getInt("LastPlayedLevelNumber", 1);
}

void Playthrough::step() {
    // A lost game or a closed popup leaves this sum as it was, while a won level or a purchase
    // raises it.
    const auto progress = [this] { return nextLevel() + itemsBought + bonusItemsBought; };
    const int before = progress();
    if (const auto popups = screen::popups(); !popups.empty()) {
        // Popups are listed bottom first, so the last one is on top and can be tapped.
        answer(popups.back());
    } else if (QuilloRoomRoot* room = engine::stage().find<QuilloRoomRoot>()) {
        decorate(*room);
    } else if (engine::stage().sceneName() == MatchGameRoot::SCENE) {
        driver.play();
        ++gamesPlayed;
    } else {
        mustTap({"Accept", "Play"});
    }
    driver.settle();
    driver.wait(1);
    driver.settle();

    stepsWithoutProgress = progress() == before ? stepsWithoutProgress + 1 : 0;
    // The comparison is strict, so the 601st fruitless step in a row throws.
    if (stepsWithoutProgress > kMostStepsWithoutProgress) {
        throw DriverError(
            fmt::format("stuck before level {}, seeing: {}", nextLevel(), fmt::join(screen::texts(), " | ")));
    }
}

bool Playthrough::tapAny(std::initializer_list<std::string> targets) {
    const auto buttons = screen::buttons();
    // The order of `targets` is the order of preference; where the buttons lie on the screen does
    // not matter.
    for (const std::string& target : targets) {
        if (std::ranges::none_of(buttons, [&](const auto& button) { return button.answersTo(target); })) continue;
        driver.tap(target);
        return true;
    }
    return false;
}

void Playthrough::mustTap(std::initializer_list<std::string> targets) {
    // Tapping what is not there makes the driver say what is.
    if (!tapAny(targets)) driver.tap(*targets.begin());
}

void Playthrough::answer(const std::string& popup) {
    ++popupsSeen[popup];
    if (popup == "DRAVIK_ROOM_COMPLETE")
        roomsFinished[engine::stage().find<QuilloRoomRoot>()->CurrentRoom()->name] = nextLevel();
    // This only moves the clock. The popup itself is answered by the general list at the end.
    if (popup == "LIFE_SHOP") driver.clock.advance(Player::kLifeRefillPeriod);
    // Lives come back in the room.
    if (popup == "LEVEL_DETAIL_MATCH" && platform::prefs().getInt(Player::PLAYER_PREFS_LIFE) == 0)
        return mustTap({"OnCancel"});
    if (popup == "ROOM_LIST") {
        if (lastCompleteRoom() >= QuilloConst::ROOMCOUNT) return mustTap({"OnCancel"});
        // With room 3 as the last complete one this picks "Room 4". A missing entry is tolerated
        // here, but the enter button after it is required.
        tapAny({fmt::format("Room {}", lastCompleteRoom() + 1)});
        driver.wait(2);
        return mustTap({"OnClickEnter"});
    }
    // Rewards come before the ways to close, so a gift is claimed before its popup goes. Finding
    // none of these is no error: the popup gets another second, and a later step tries again.
    if (!tapAny({"OnClaimReward", "OnOpen", "OnClickGetReward", "OnPlay", "OnNext", "OnOK", "OnCancel", "OnClose"})) {
        driver.wait(1);
    }
}

void Playthrough::decorate(QuilloRoomRoot& root) {
    if (tapAny({"OnOK", "OnButtonOkClick"})) return;
    if (tapAny({"Price Tag"})) {
        ++(root.IsBonusRoom() ? bonusItemsBought : itemsBought);
    } else if (tapAny({"OnSecondItemClick"})) {
        return;
    } else if (const QuilloRoomStuffView* item = affordableItem(root)) {
        driver.tap(engine::camera().toScreen(item->GetSelectorPosition()));
    } else if (root.IsBonusRoom()) {
        mustTap({"ExitBonusRoom"});
    } else if (nextLevel() >= lastBonusVisit + kLevelsBetweenBonusVisits && tapAny({"EnterBonusRoom"})) {
        lastBonusVisit = nextLevel();
    } else {
        const int room = root.player->CurrentRoomNumber();
        // With room 3 the last complete one, and more rooms to come, standing in room 3 opens the
        // room list, while standing in room 4 plays a level.
        mustTap({room <= lastCompleteRoom() && room < QuilloConst::ROOMCOUNT ? "ShowRoomList" : "OnLevelPlayClick"});
    }
}

// Bonus rooms are paid in beans, others in coins. Of equal prices the first one found is kept, and
// null means that nothing on offer can be paid for.
const QuilloRoomStuffView* Playthrough::affordableItem(const QuilloRoomRoot& root) {
    const int purse = root.IsBonusRoom() ? root.player->BeanAmount() : root.player->Coins();
    const QuilloRoomStuffView* cheapest = nullptr;
    for (const auto* item : engine::stage().findAll<QuilloRoomStuffView>()) {
        const bool onOffer = item->GetPurchaseEnabled() && item->GetPrice() <= purse;
        if (onOffer && (!cheapest || item->GetPrice() < cheapest->GetPrice())) cheapest = item;
    }
    return cheapest;
}

}  // namespace quillo
