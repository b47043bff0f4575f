/*
 * Counts the infinite lives down in a popup, from the same stored expiry as the HUD. The countdown
 * only writes text: when time runs out it blanks the label, and it is the room that cancels the
 * popup.
 */
#include "rooms/rewards/quillo_infinite_life_popup.h"

#include <fmt/format.h>

#include "core/player/timer_utils.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"
#include "rooms/rewards/offer_countdown.h"

namespace quillo {

void QuilloInfiniteLifePopup::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.field("InfiniteLifeTimer", InfiniteLifeTimer);
    fields.handler("OnOK", this, &QuilloInfiniteLifePopup::OnOK);
}

void QuilloInfiniteLifePopup::onCreate() {
    const auto expiry = TimerUtils::GetTimerExpired(TimerUtils::INFINITE_LIFE_EXPIRED_PREF);
    // Without an active timer no routine starts, and the label keeps the text it was created with.
    if (expiry && TimerUtils::getTimerIsActive(*expiry, TimerUtils::INFINITE_LIFE_EXPIRED_PREF)) {
        engine::startRoutine(*this, countDown(*expiry));
    }
}

engine::Routine QuilloInfiniteLifePopup::countDown(platform::Instant expiry) {
    // Zero is still shown, so the text reads "00:00" for up to a second after the expiry before it
    // is blanked. 90 seconds read "01:30", and a full hour "60:00".
    for (auto seconds = secondsUntil(expiry); seconds >= 0; seconds = secondsUntil(expiry)) {
        VoskUtil::ChangeText(InfiniteLifeTimer, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        co_await engine::seconds(1);
    }
    VoskUtil::ChangeText(InfiniteLifeTimer, "");
}

void QuilloInfiniteLifePopup::OnOK() {
    // Stops the countdown first, so that the label no longer changes while the popup is hiding.
    engine::stopRoutines(*this);
    Hide();
}

}  // namespace quillo
