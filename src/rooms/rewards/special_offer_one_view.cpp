/*
 * Shows the special offer's remaining time on three labels, fed once a second by countOfferDown
 * from the stored expiry.
 */
#include "rooms/rewards/special_offer_one_view.h"

#include "core/player/timer_utils.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/label.h"

namespace quillo {

void SpecialOfferOneView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    // The order must match OfferTime, because showTime pairs the two by index: hours, minutes,
    // seconds.
    fields.field("timer_hh", timers[0]);
    fields.field("timer_mm", timers[1]);
    fields.field("timer_ss", timers[2]);
    fields.handler("OnBuy", this, &SpecialOfferOneView::OnBuy);
}

void SpecialOfferOneView::onCreate() {
    if (const auto expiry = TimerUtils::GetTimerExpired(TimerUtils::SP_ONE_EXPIRED_PREF)) {
        engine::startRoutine(*this, countDown(*expiry));
    }
}

engine::Routine SpecialOfferOneView::countDown(platform::Instant expiry) {
    co_await countOfferDown(expiry, [this](const OfferTime& time) { showTime(time); });
    // countOfferDown shows nothing at the expiry, so three empty strings clear the labels here. An
    // expiry already past leads straight to this.
    showTime({});
}

void SpecialOfferOneView::showTime(const OfferTime& time) {
    for (std::size_t i = 0; i < timers.size(); ++i) VoskUtil::ChangeText(timers[i], time[i]);
}

}  // namespace quillo
