/*
 * Shows one bonus room in the room list with the badge, tint and button that fit its state. `Init`
 * binds the room and starts a tick each second, which asks the scheduler whether this room is the
 * one being announced and then redraws the state.
 */
#include "rooms/bonus/quillo_bonus_room_list_item_view.h"

#include <fmt/format.h>

#include "core/localization/quillo_text_localization.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/model/room_progress.h"
#include "rooms/rewards/offer_countdown.h"
#include "rooms/room_list/quillo_room_list_popup_view.h"

namespace quillo {

namespace {

/// With more than a day to go, days take the place of the minutes.
std::string countdownText(std::int64_t seconds) {
    constexpr int kSecondsPerDay = 86'400;
    const OfferTime time = formatTimeLeft(seconds);
    if (seconds <= kSecondsPerDay) return fmt::format("{} {} {}", time[0], time[1], time[2]);
    // The 59 makes the hours change together with minutes that are rounded up. 89,941 seconds give
    // 90,000 / 3600 = 25 hours, shown as 1 day and 1 hour; exactly 86,400 still takes the branch
    // above.
    const std::int64_t hours = (seconds + 59) / 3600;
    return fmt::format("{} {} {}", formatTimePart("{0}d", hours / 24), formatTimePart("{0}h", hours % 24), time[2]);
}

}  // namespace

void QuilloBonusRoomListItemView::describe(engine::Fields& fields) {
    fields.required("subject", subject);
    fields.required("background", background);
    fields.required("enterButton", enterButton);
    fields.field("ComingSoonState", ComingSoonState);
    fields.field("ActiveState", ActiveState);
    fields.field("ExpiredState", ExpiredState);
    fields.field("CompleteState", CompleteState);
    fields.field("ComingSoonCountdown", ComingSoonCountdown);
    fields.field("ComingSoonCountdownTimer", ComingSoonCountdownTimer);
    fields.handler("OnClickItem", this, &QuilloBonusRoomListItemView::OnClickItem);
}

void QuilloBonusRoomListItemView::Init(RoomInventoryRef room, QuilloRoomListPopupView& popup) {
    bind(std::move(room), popup);
    // Without a room no timer is started, which is why `tick` can use `roomInventory` without a
    // test.
    if (!roomInventory) return;
    subject->SetText(roomInventory->subject);
    background->setSprite(roomInventory->roomListImage);
    // The first tick runs directly, so the item does not show the template's state for a second.
    tick();
    engine::every(*this, 1, 1, [this] { tick(); });
}

void QuilloBonusRoomListItemView::tick() {
    const QuilloBonusRoom* scheduler = QuilloBonusRoom::Instance;
    // All four conditions are needed: the scheduler announces one room at a time, and the other
    // items must not show its countdown.
    comingSoonIsTicking = scheduler && QuilloBonusRoom::Progress() == BonusRoomProgress::COMING_SOON &&
                          scheduler->CurrentRoomName == roomInventory->name && scheduler->comingSoonSeconds() > 0;
    if (comingSoonIsTicking)
        VoskUtil::ChangeText(ComingSoonCountdownTimer, countdownText(scheduler->comingSoonSeconds()));
    InvalidateState();
}

// A running countdown takes the place of the coming-soon and expired badges, so a room that
// expired earlier and is announced again shows only its countdown. A closed room without a
// countdown is tinted grey. The enter button needs both an open room and the focus.
void QuilloBonusRoomListItemView::InvalidateState() {
    constexpr Color kClosedTint{0.5f, 0.5f, 0.5f, 1};
    if (!roomInventory) return;
    const RoomState state = RoomProgress::GetRoomState(roomInventory->name);
    const bool open = state == RoomState::ACTIVE || state == RoomState::COMPLETE;
    VoskUtil::SetActive(ComingSoonCountdown, comingSoonIsTicking);
    VoskUtil::SetActive(ComingSoonState, state == RoomState::UNKNOWN && !comingSoonIsTicking);
    VoskUtil::SetActive(ExpiredState, state == RoomState::EXPIRED && !comingSoonIsTicking);
    VoskUtil::SetActive(ActiveState, state == RoomState::ACTIVE);
    VoskUtil::SetActive(CompleteState, state == RoomState::COMPLETE);
    VoskUtil::SetActive(enterButton, open && IsFocused);
    background->setColor(open || comingSoonIsTicking ? engine::kWhite : kClosedTint);
}

void QuilloBonusRoomListItemView::OnClickEnter() {
    if (!roomListPopupView || !roomInventory) return;
    InvalidateState();  // the room may have ended since the last tick
    // The button's own state, refreshed just above, decides; a press on a room that has closed
    // only updates the item.
    if (enterButton->isLive()) roomListPopupView->EnterRoom(*roomInventory);
}

void QuilloBonusRoomListItemView::OnClickItem() {
    if (roomListPopupView) roomListPopupView->OnBonusRoomClicked(*this);
}

}  // namespace quillo
