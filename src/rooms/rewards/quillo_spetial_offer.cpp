/*
 * Decides whether the special offer runs and keeps its button and caption in step. The room calls
 * the check with the player's level; the check reads the stored expiry and the offer status, then
 * hides the button or starts a countdown on it. Each check first stops the countdown of the one
 * before. When an offer begins, its popup is opened through the room, just as a click on the
 * button would do.
 */
#include "rooms/rewards/quillo_spetial_offer.h"

#include <fmt/format.h>

#include "core/player/player.h"
#include "core/player/timer_utils.h"
#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "rooms/quillo_room_root.h"
#include "rooms/rewards/offer_countdown.h"

namespace quillo {

namespace {

constexpr const char* kTimer = TimerUtils::SP_ONE_EXPIRED_PREF;
constexpr int kFirstLevel = 19;
// 72 hours of 60 minutes.
constexpr int kWindowMinutes = 4320;
/// An offer whose clock was set back is renewed if it had more than this left.
constexpr int kRenewalHours = 48;

}  // namespace

void QuilloSpetialOffer::describe(engine::Fields& fields) {
    fields.field("InfiniteLifeTimer", InfiniteLifeTimer);
    fields.handler("ClickTag", this, &QuilloSpetialOffer::ClickTag);
}

// True does not mean that the button is visible: it is also the answer when the level is too low
// or the offer has been closed by its status.
bool QuilloSpetialOffer::CheckSPAvailable(int level) {
    engine::stopRoutines(*this);
    if (level < kFirstLevel || Player::GetSPStatus() > 0) {
        node().setActive(false);
        return true;
    }

    auto expiry = TimerUtils::GetTimerExpired(kTimer);
    // An expiry that is stored but not active is either past or out of step with the clock, and
    // the branches below tell the two apart.
    const bool running = expiry && TimerUtils::getTimerIsActive(*expiry, kTimer);
    if (!expiry) {
        expiry = platform::now() + std::chrono::minutes(kWindowMinutes);
        TimerUtils::SetTimerExpired(expiry, kTimer);
    } else if (!running) {
        if (!TimerUtils::checkTimeDeltaIsGretterVal(*expiry, kRenewalHours)) {
            node().setActive(false);
            return false;
        }
        TimerUtils::AddTimeToTimer(kWindowMinutes, kTimer);
    }
    engine::startRoutine(*this, showUntil(*expiry));
    // An offer that was already running only gets its button back; the popup does not open again.
    if (!running) ClickTag();
    return true;
}

engine::Routine QuilloSpetialOffer::showUntil(platform::Instant expiry) {
    // The node may have been hidden by an earlier check, so it is shown before the caption is
    // filled.
    ShowHide();
    co_await countOfferDown(expiry,
                            [this](const OfferTime& time) { showCaption(fmt::format("{}", fmt::join(time, " "))); });
    // The button stays until the next check hides it.
    showCaption("");
}

// An empty caption takes its plate with it.
void QuilloSpetialOffer::showCaption(std::string_view text) {
    if (!InfiniteLifeTimer) return;
    VoskUtil::ChangeText(InfiniteLifeTimer, text);
    // If the label hangs directly under the button, its parent is the button itself, and hiding
    // that would take the whole offer off the screen.
    if (engine::Node* plate = InfiniteLifeTimer->node().parent(); plate && plate != &node()) {
        plate->setActive(VoskUtil::HasText(text));
    }
}

void QuilloSpetialOffer::ClickTag() {
    if (QuilloRoomRoot* room = QuilloRoomRoot::instance) room->ShowSPPopup();
}

void QuilloSpetialOffer::ShowHide() {
    // Only ever shows the button; CheckSPAvailable does the hiding.
    node().setActive(true);
}

}  // namespace quillo
