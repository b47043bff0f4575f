// Decorating: what is on offer, purchases, variants, the star item, completion, and taps on the room.
#include <algorithm>

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/popups/quillo_shroud_view.h"
#include "core/services/stats_manager.h"
#include "core/widgets/quillo_radial_progress_bar.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/collider.h"
#include "engine/scene/node.h"
#include "platform/analytics.h"
#include "rooms/decor/quillo_coins_fly_simple.h"
#include "rooms/decor/quillo_progress_star_flight.h"
#include "rooms/decor/quillo_room_stuff_selector_view.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/decor/quillo_stuff_browser.h"
#include "rooms/decor/quillo_stuff_price_label.h"
#include "rooms/quillo_room_root.h"
#include "rooms/tutorials/quillo_level_play_hint.h"
#include "rooms/tutorials/quillo_room_bonus_stuff_tutorial.h"
#include "rooms/tutorials/quillo_room_stuff_tutorial.h"
#include "rooms/tutorials/quillo_stuff_selection_second.h"
#include "rooms/widgets/quillo_room_shroud.h"
#include "rooms/widgets/quillo_stuff_set_toggle_view.h"

namespace quillo {

namespace {

using Conversion = StatsManager::StatsConversions;

// Waited once, ahead of the first marker's pulse; the other pulses follow in sequence.
constexpr float kFirstPulseDelay = 0.3f;
// Compared for equality, so the progress tutorial is due only while exactly this many items are
// bought.
constexpr int PROGRESS_BAR_TUTORIAL_STUFF_AFTER = 9;
constexpr int kItemsBetweenRatePrompts = 5;

// Works on raw pointers as well as on handles, and skips empty entries. The first match wins; no
// match gives null, which callers must check.
template <class Views>
QuilloRoomStuffView* FindRoomStuffView(const std::string& stuffName, const Views& views) {
    for (QuilloRoomStuffView* view : views) {
        if (view && view->GetName() == stuffName) return view;
    }
    return nullptr;
}

/// Whether it is one of the items on offer right after the tutorial's.
bool followsFirstItem(const QuilloRoomStuffView& view) {
    return view.GetStuffOrder() >= 2 && view.GetStuffOrder() <= 4;
}

/// Whether a marker, or anything else that is drawn over the room, takes the touch.
bool isShielded(Vec2 point, const engine::Node& room) {
    const auto& graphics = engine::graphicsAt(point);
    if (graphics.empty()) return false;
    // Only the topmost graphic matters. The room's own pictures let the touch through, but a
    // marker inside the room does not.
    const engine::Node& top = graphics.front()->node();
    return !top.isWithin(room) || top.getInParents<QuilloRoomStuffSelectorView>();
}

}  // namespace

// The stored decor

void QuilloRoomRoot::OpenPlayerStuff() {
    // Builds the item list, the count and the star's state from the stored variants. It also ends
    // a preview of a variant set, so it has to work when run again on the same room.
    if (!roomInstance) return;
    // Without these two resets a second run would list and count each item twice.
    roomStuffViewList.clear();
    PurchasedStuffCount = 0;

    const auto views = roomInstance->getAllInChildren<QuilloRoomStuffView>();
    const auto open = [&](const RoomStuff& stuff, bool nonStarStuff) {
        QuilloRoomStuffView* view = FindRoomStuffView(stuff.name, views);
        if (view) view->Initialize(stuff, GetPlayerStuffVariant(currRoom->name, stuff.name), nonStarStuff);
        return view;
    };
    for (const RoomStuff& stuff : currRoom->stuffList) {
        QuilloRoomStuffView* view = open(stuff, true);
        // An item with no view in the layout stays out of the list and out of the count.
        if (!view) continue;
        if (view->GetPurchased()) ++PurchasedStuffCount;
        roomStuffViewList.emplace_back(view);
    }
    // Must come before the star's state is worked out, since that depends on the final count.
    if (!currRoom->isBonus) restoreLostPurchases();

    starStuffView = currRoom->hasStarStuff() ? open(currRoom->starStuff, false) : nullptr;
    const int starOrder = currRoom->starStuff.purchaseOrder;
    // The star waits until more items are bought than its order. With order 5, counts 0 to 5 keep
    // it waiting; at 6 it is already earned, and SetPurchaseEnabled offers it without the flight.
    starIsInProgress = starStuffView && !starStuffView->GetPurchased() && PurchasedStuffCount <= starOrder;
    progressBar->SetProfile(currRoom->clientAvatar);
    progressBar->SetStarPosition(starIsInProgress ? shareOfRoom(starOrder) : 0);

    showSecondStuffTutorial(PurchasedStuffCount);
    UpdateRoomProgress();
    ValidateCurrentRoom();
    SetPurchaseEnabled(true);
    UpdatePlayerAssets();
}

// An item may have been renamed since it was paid for, or its room completed on another device.
void QuilloRoomRoot::restoreLostPurchases() {
    // A completed room should have all its items; otherwise the count that purchase stored is the
    // measure.
    const bool completed = currRoom->GetRoomNumber() <= player->GetLastCompleteRoom();
    const int expected = completed ? currRoom->stuffCount() : GetPlayerStuffCount(currRoom->name);
    for (const auto& view : roomStuffViewList) {
        // Gives away the first unbought items in list order until the count is reached. With 7
        // expected and 5 found, the next two unbought items get variant 0; grantFirstVariant
        // raises the count, which ends the giving.
        if (PurchasedStuffCount < expected && !view->GetPurchased()) grantFirstVariant(*view);
    }
}

// Gives the item without payment. The purchase flag is set before storing, as storeVariant would
// otherwise write NO_VARIANT.
void QuilloRoomRoot::grantFirstVariant(QuilloRoomStuffView& view) {
    view.SetPurchased(true);
    view.SetVariantActive(0, true);
    storeVariant(view);
    if (!view.IsStarStuff()) ++PurchasedStuffCount;
}

void QuilloRoomRoot::storeVariant(const QuilloRoomStuffView& view) {
    // NO_VARIANT in the store is what marks an item as not bought.
    SetPlayerStuffVariant(currRoom->name, view.GetName(), view.GetPurchased() ? view.GetVariant() : NO_VARIANT);
}

void QuilloRoomRoot::OnStuffSetToggle(int stuffSetIndex) {
    // A preview is never written to the store, so reading the store again brings the player's
    // decor back.
    if (stuffSetIndex < 0) return OpenPlayerStuff();
    SetMode(Mode::GENERAL);
    // Unbought items are previewed too. The star item is not in this list and keeps its look.
    for (const auto& view : roomStuffViewList) view->SetVariantActive(stuffSetIndex, true);
}

bool QuilloRoomRoot::PlayerStuffIsEnabled() const {
    return stuffSetToggle && stuffSetToggle->GetIndex() < 0;
}

// Modes

void QuilloRoomRoot::SetPurchaseEnabled(bool value) {
    if (!currRoom) return;
    engine::Tween pulses;
    // The markers pulse only the first time they are enabled. A call with false does not use up
    // the flag, because the exchange is not reached.
    if (value && std::exchange(highlightStuffSelectors, false)) {
        pulses = tween::sequence(*this).interval(kFirstPulseDelay);
    }
    const auto offer = [&](QuilloRoomStuffView& view, bool wanted) {
        const bool offered = view.SetPurchaseEnabled(wanted);
        if (offered && pulses.active()) pulses.append(view.HighlightSelector());
        return offered;
    };

    // The room limits how many items are on offer at once. During the first room's tutorial that
    // is one, and none once the first item is bought.
    int placesLeft = currRoom->maxPurchases;
    if (player->CurrentRoomNumber() == 1 && stuffTutorial->GetActive()) placesLeft = firstItemIsBought() ? 0 : 1;
    for (const auto& view : roomStuffViewList) {
        if (placesLeft <= 0) break;
        const auto* required = FindRoomStuffView(view->GetDependentStuffName(), roomStuffViewList);
        // An item whose required item is not bought yet is passed over without using up a place,
        // so a later one can take it. The test applies only when enabling; hiding must reach such
        // items as well.
        if (value && required && !required->GetPurchased()) continue;
        if (offer(*view, value)) --placesLeft;
    }
    if (starStuffView && !progressStarFlight->IsPlaying() && !starIsInProgress) {
        // The same threshold as in OpenPlayerStuff: a star of order 5 needs 6 bought items.
        offer(*starStuffView, value && starStuffView->GetStuffOrder() < PurchasedStuffCount);
    }
}

// Apart from GENERAL, a mode needs an item and is ignored without one. STUFF_BROWSER on an
// unbought item means buying it, and the browser opens once the purchase is delivered.
void QuilloRoomRoot::SetMode(Mode newMode, QuilloRoomStuffView* roomStuffView) {
    if (newMode == Mode::GENERAL) return enterGeneralMode();
    if (!roomStuffView) return;
    if (newMode == Mode::PRICE_LIST) return openPriceLabel(*roomStuffView);
    if (roomStuffView->GetPurchased()) return OpenStuffBrowser(*roomStuffView);
    purchase(*roomStuffView);
}

void QuilloRoomRoot::enterGeneralMode() {
    if (ModeIs(Mode::GENERAL)) return;
    // Set before the panels close, so that a nested request for GENERAL during the closing returns
    // at once.
    currentMode = Mode::GENERAL;
    levelPlayHint->SetEnabled(false);
    stuffBrowser->Close();
    stuffPriceLabel->Close();
    SetPurchaseEnabled(true);
}

void QuilloRoomRoot::openPriceLabel(QuilloRoomStuffView& view) {
    // No label opens before the first mode is set or while the browser or the star flight is on.
    // From PRICE_LIST it may open again, for another item.
    if (!currentMode || ModeIs(Mode::STUFF_BROWSER) || levelPlayHint->GetActive() || view.GetPurchased()) return;
    currentMode = Mode::PRICE_LIST;
    stuffPriceLabel->Open(view, IsBonusRoom());
    stuffTutorial->SetStep(QuilloRoomStuffTutorial::BUY_STUFF);
    stuffSelectionSecond->Hide();
    if (currRoom->GetRoomNumber() != 1) return;
    if (view.GetStuffOrder() == 1) statsManager->logConversion(Conversion::TUTORIAL_TAP_SOFA_MARKER);
    if (followsFirstItem(view)) statsManager->logConversion(Conversion::TUTORIAL_TAP_SECOND_MARKER);
}

// Bonus rooms are paid in beans, the others in coins.
void QuilloRoomRoot::purchase(QuilloRoomStuffView& view) {
    const int price = view.GetPrice();
    const int balance = IsBonusRoom() ? player->BeanAmount() : player->Coins();
    // Too small a balance changes nothing but to bring up the hint to play a level. A balance of
    // exactly the price is enough.
    if (balance < price) return levelPlayHint->SetEnabled(true);

    view.SetPurchased(true);
    if (price > 0) {
        (player->*(IsBonusRoom() ? &Player::AddBeans : &Player::AddCoins))(-std::int64_t{price});
        // The stored count is what restoreLostPurchases later compares with the items it finds.
        // The star item stays out of it.
        if (!view.IsStarStuff()) SetPlayerStuffCount(currRoom->name, ++PurchasedStuffCount);
    }
    if (currRoom->GetRoomNumber() == 1 && followsFirstItem(view)) {
        statsManager->logConversion(Conversion::TAP_PRICETAG_SECOND);
    }
    // Stored before the coins fly, so the purchase does not depend on the animation finishing.
    storeVariant(view);

    stuffTutorial->PassStep(QuilloRoomStuffTutorial::BUY_STUFF);
    stuffSelectionSecond->Hide();
    statsManager->logConversion(Conversion::TUTORIAL_TAP_PRICETAG);
    // Off while the coins are in the air; the delivery turns it on again.
    stuffTutorial->SetEnabled(false);
    stuffPriceLabel->Close();

    // The root outlives its room's items.
    auto deliver = engine::guarded(view, [this, &view] {
        view.HighlightSelector();
        OpenStuffBrowser(view);
        stuffTutorial->SetEnabled(true);
    });
    // A free item has no coins to wait for, so its browser opens right away.
    if (price <= 0) return deliver();
    (IsBonusRoom() ? beansFlySimple : coinsFlySimple)->PlayAnimation(view.GetSelectorPosition(), deliver);
}

// The variant browser

void QuilloRoomRoot::OpenStuffBrowser(QuilloRoomStuffView& roomStuffView) {
    if (!roomStuffView.GetPurchased()) return;
    currentMode = Mode::STUFF_BROWSER;
    SetPurchaseEnabled(false);
    currentStuffView = &roomStuffView;
    // Kept so the trial can be undone: if variant 0 was on and the player tries 2 and leaves
    // without OK, OnStuffBrowserActive puts 0 back.
    safeStuffVariant = roomStuffView.GetVariant();
    stuffBrowser->Open(roomStuffView);
}

void QuilloRoomRoot::OnStuffVariantSelected(QuilloRoomStuffView& stuffView) {
    if (!stuffView.GetPurchased()) return;
    stuffTutorial->PassStep(QuilloRoomStuffTutorial::SELECT_STUFF_VARIANT);
    statsManager->logConversion(Conversion::TUTORIAL_SELECT_STUFF_VARIANT);
}

void QuilloRoomRoot::AcceptStuffChanges(QuilloRoomStuffView& roomStuffView) {
    // Cleared before the mode change closes the browser; a variant still kept at that point would
    // be put back over the accepted one.
    safeStuffVariant.reset();
    storeVariant(roomStuffView);
    stuffTutorial->PassStep(QuilloRoomStuffTutorial::ACCEPT_STUFF_VARIANT);
    SetMode(Mode::GENERAL);
    if (!player->HasRateUsShowed()) {
        engine::log::debug("AcceptStuffChanges{}", roomStuffView.GetName());
        CheckRateUsNeedToShow(roomStuffView);
    }
    UpdateBonusStuffTutorial();
}

void QuilloRoomRoot::OnStuffBrowserActive(bool active) {
    if (active) return;
    // Empty after OK, so the accepted variant stays. Taking the value out also keeps a later
    // closing from restoring it again.
    const std::optional<int> kept = std::exchange(safeStuffVariant, std::nullopt);
    if (currentStuffView && kept) currentStuffView->SetVariantActive(*kept, true);
    // Completion and the star are checked on leaving the browser, so neither interrupts the choice
    // of a variant.
    ValidateCurrentRoom();
    CheckForStarStuff();
}

void QuilloRoomRoot::CheckRateUsNeedToShow(const QuilloRoomStuffView& roomStuffView) {
    // A room whose name holds no number is stored as room 0, and brings no prompt.
    const int room = player->CurrentRoomNumber();
    // In room 1 one named item brings the prompt; in later rooms it is each fifth by order, such
    // as 5, 10 and 15.
    const bool due = room == 1 ? roomStuffView.GetName() == "Tabler"
                               : room >= 2 && roomStuffView.GetStuffOrder() % kItemsBetweenRatePrompts == 0;
    if (due) popup->Open(PopupType::RATE_US);
}

// The star item and completion

void QuilloRoomRoot::CheckForStarStuff() {
    // Runs once per loaded room, on the purchase that takes the count to the star's order plus
    // one: the sixth for a star of order 5.
    if (!starIsInProgress || !starStuffView || starStuffView->GetPurchased() || starStuffView->GetPurchaseEnabled() ||
        PurchasedStuffCount != starStuffView->GetStuffOrder() + 1) {
        return;
    }
    // No browser is open here. The mode keeps price labels shut during the flight, and it makes
    // the later SetMode(GENERAL) take effect instead of returning early.
    currentMode = Mode::STUFF_BROWSER;
    starIsInProgress = false;
    progressStarFlight->Play(
        starStuffView->GetSelectorPosition(), [this] { progressBar->SetStarPosition(0); },
        [this, star = starStuffView] {
            // The room may have been replaced during the flight, so the handle is checked first.
            if (star) star->SetPurchaseEnabled(true);
            SetMode(Mode::GENERAL);
        });
}

// Decides whether the room on screen is complete and, if so, opens the reward popup. It can be
// called at any time: a room already found complete or already rewarded returns at once.
void QuilloRoomRoot::ValidateCurrentRoom() {
    if (currentRoomIsComplete || !currRoom || player->RoomRewardIsClaimed(currRoom->name)) return;
    // A room that was completed on another device or by an earlier version has had its reward there.
    const bool rewardIsOwed = RoomRewardIsOwed(currRoom->name);
    if (!rewardIsOwed && !currRoom->isBonus && player->GetLastCompleteRoom() >= player->CurrentRoomNumber()) return;

    currentRoomIsComplete = PurchasedStuffCount >= currRoom->stuffCount();
    UpdateRoomProgress();
    if (!currentRoomIsComplete) return;
    // An owed reward means the completion was recorded earlier, so only the popup comes up again
    // and nothing is logged twice.
    if (!rewardIsOwed) recordRoomCompletion();
    roomCompletePopup = popup->Open(PopupType::DRAVIK_ROOM_COMPLETE);
}

void QuilloRoomRoot::recordRoomCompletion() {
    SetRoomState(currRoom->name, RoomState::COMPLETE);
    // Stays set until ClaimRoomReward clears it, so a reward left unclaimed is offered again when
    // the room is next opened.
    SetRoomRewardOwed(currRoom->name, true);
    const int roomNumber = player->CurrentRoomNumber();
    if (currRoom->isBonus) {
        statsManager->logABParam(player->LevelNumber + 3000, 1);
    } else {
        // Only main rooms move this number, which restoreLostPurchases and ValidateCurrentRoom use
        // to recognise rooms that are done.
        player->SetLastCompleteRoom(roomNumber);
        statsManager->logABParam(roomNumber, 3);
    }
    platform::analytics().setUserLevel(roomNumber);
    platform::analytics().event("Room", std::to_string(roomNumber));
}

bool QuilloRoomRoot::rewardIsOnOffer() const {
    return roomCompletePopup && !roomCompletePopup->isClosing();
}

void QuilloRoomRoot::ClaimRoomReward() {
    // Another room may have come on screen behind the popup.
    if (!currentRoomIsComplete || player->RoomRewardIsClaimed(currRoom->name)) return;
    currRoom->reward.payTo(*player);
    // Marks the reward as paid, so a further call stops at the check above.
    player->SetRoomRewardClaimed(currRoom->name, 1);
    SetRoomRewardOwed(currRoom->name, false);
}

float QuilloRoomRoot::shareOfRoom(int itemCount) const {
    // The lower bound of 1 avoids dividing by zero in a room without items. The casts keep the
    // fraction: 3 of 12 gives 0.25.
    return static_cast<float>(itemCount) / static_cast<float>(std::max(1, currRoom->stuffCount()));
}

void QuilloRoomRoot::UpdateRoomProgress() {
    progressBar->SetProgress(shareOfRoom(PurchasedStuffCount));
    // Packs room and count into one number: 7 items in room 4 log as 407. The two stay distinct as
    // long as a room has fewer than 100 items.
    if (!currRoom->isBonus) statsManager->logABParam(PurchasedStuffCount + 100 * player->CurrentRoomNumber(), 2);
}

// Taps

bool QuilloRoomRoot::roomTakesTaps() const {
    const bool shrouded = (QuilloShroudView::instance && QuilloShroudView::instance->GetVisible()) ||
                          (QuilloRoomShroud::Instance && QuilloRoomShroud::Instance->GetVisible());
    const bool guided = stuffTutorial->GetActive() || bonusStuffTutorial->GetActive() || levelPlayHint->GetActive();
    // Taps are also off while a variant set is previewed, since the decor shown then is not the
    // player's own.
    return roomInstance && PlayerStuffIsEnabled() && !shrouded && !guided;
}

void QuilloRoomRoot::onUpdate() {
    const engine::Pointer& pointer = engine::input().pointer();
    // The order matters: roomTakesTaps makes sure there is a room before isShielded gets a
    // reference to it.
    if (!pointer.pressed || !roomTakesTaps() || isShielded(pointer.world, *roomInstance)) return;

    const std::vector<engine::Collider*> hits = engine::collidersAt(pointer.world);
    // A tap beside all items closes whatever is open.
    if (hits.empty()) return SetMode(Mode::GENERAL);
    // Where colliders overlap, the last in the list counts. The item's view is looked up on the
    // collider's parent node.
    const engine::Node* parent = hits.back()->node().parent();
    auto* view = parent ? parent->get<QuilloRoomStuffView>() : nullptr;
    if (!view) return;

    engine::input().consumePress();
    // With a label or the browser open, a tap on an item only closes it; opening another takes a
    // second tap.
    if (!ModeIs(Mode::GENERAL)) return SetMode(Mode::GENERAL);
    PlayClickSFX();
    SetMode(Mode::STUFF_BROWSER, view);
}

// The tutorials

void QuilloRoomRoot::UpdateTutorial() {
    const bool isNewPlayer = player->CurrentRoomNumber() == 1 && player->LastPlayedLevelNumber == 1;
    // Anyone past the first level has no need of the step that asks for it.
    if (!isNewPlayer) stuffTutorial->PassStep(QuilloRoomStuffTutorial::PLAY_LEVEL);
    stuffTutorial->SetEnabled(isNewPlayer);
}

bool QuilloRoomRoot::firstItemIsBought() const {
    // The list is in purchase order, so the front is the first item. An empty list counts as not
    // bought.
    return !roomStuffViewList.empty() && roomStuffViewList.front()->GetPurchased();
}

void QuilloRoomRoot::resumeStuffTutorial() {
    using enum QuilloRoomStuffTutorial::Step;
    stuffTutorial->SetStep(firstItemIsBought() ? PLAY_LEVEL : SHOW_PRICE);
}

void QuilloRoomRoot::UpdateBonusStuffTutorial() {
    using Tutorial = QuilloRoomBonusStuffTutorial;
    const bool aboutStar =
        starStuffView && starStuffView->GetPurchased() && bonusStuffTutorial->HasStep(Tutorial::BONUS_STUFF);
    const bool aboutProgress = PurchasedStuffCount == PROGRESS_BAR_TUTORIAL_STUFF_AFTER &&
                               bonusStuffTutorial->HasStep(Tutorial::ROOM_PROGRESS);
    // Set on each call, so the tutorial also goes away once neither topic applies.
    bonusStuffTutorial->SetEnabled(player->CurrentRoomNumber() == 1 && (aboutStar || aboutProgress));
}

void QuilloRoomRoot::showSecondStuffTutorial(int itemCount) {
    if (itemCount != 1 || currRoom->GetRoomNumber() != 1 || player->LastPlayedLevelNumber != 2) return;
    // The first unbought item in purchase order is the next one to point at; if all are bought,
    // nothing shows.
    const auto next = std::ranges::find_if(roomStuffViewList, [](const auto& view) { return !view->GetPurchased(); });
    if (next != roomStuffViewList.end()) stuffSelectionSecond->Show((*next)->GetSelectorPosition());
}

}  // namespace quillo
