/*
 * Runs the bonus room cycle from waiting to open to closed, and keeps the HUD in step.
 * `StartChecking` first looks for a stored room that is still active; failing that, it asks for
 * the network time and compares it with the schedule. The outcome is an announcement, an open room
 * or a disabled state, and the first two start a countdown that calls `StartChecking` again when
 * it runs out. Room states and expiries are stored through `RoomProgress`, while `Progress()`,
 * `CurrentRoomName` and `comingSoonSpan` hold what the HUD shows.
 */
#include "rooms/bonus/quillo_bonus_room.h"

#include <algorithm>

#include "core/player/player.h"
#include "core/services/internet_time.h"
#include "core/util/saturated.h"
#include "core/util/vosk_util.h"
#include "engine/base/run.h"
#include "engine/resources/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/preferences.h"
#include "rooms/quillo_room_root.h"
#include "rooms/rewards/offer_countdown.h"

namespace quillo {

namespace {

using namespace std::chrono_literals;
using platform::prefs;
using enum BonusRoomProgress;

// Below this level `Checking` stops before it looks at any room, so nothing is announced, opened
// or closed.
constexpr int kFirstLevel = 21;
/// From here on a player only gets a room whose last day of waiting they have seen.
constexpr int kCutOffLevel = 565;

constexpr const char* kEnteredKey = "Bonus-Room-Entered";
constexpr const char* kComingSoonNotifiedKey = "bonus-room-coming-soon-notified";

// One flag for each room. The waiting countdown sets it in the last day, and
// `InvalidateComingSoonRoom` reads it for admission and clears it once the opening time has come.
std::string comingTodayKey(const std::string& room) {
    return "bonus-room-coming-today-notified-" + room;
}

/// Rounded towards zero.
std::int64_t wholeSeconds(platform::Ticks span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

QuilloRoomRoot& root() {
    return *QuilloRoomRoot::instance;
}

// COMPLETE counts too: a finished room can still be visited, and the schedule does not open it a
// second time.
bool canBeEntered(const std::string& room) {
    const RoomState state = RoomProgress::GetRoomState(room);
    return state == RoomState::ACTIVE || state == RoomState::COMPLETE;
}

}  // namespace

BonusRoomProgress& QuilloBonusRoom::Progress() {
    return engine::perRun<BonusRoomProgress>();
}

void QuilloBonusRoom::describe(engine::Fields& fields) {
    fields.field("CouponsMeter", CouponsMeter);
    fields.field("EnterButton", EnterButton);
    fields.field("ExitButton", ExitButton);
    fields.field("ComingSoonButton", ComingSoonButton);
    fields.field("Countdown", Countdown);
    fields.field("timer", timer);
    fields.handler("OnShowUI", this, &QuilloBonusRoom::OnShowUI);
    fields.handler("OnHideUI", this, &QuilloBonusRoom::OnHideUI);
}

void QuilloBonusRoom::onCreate() {
    if (!Instance) Instance = this;
    // The buttons are optional in the template, so a missing one is skipped.
    const auto wire = [this](engine::Button* button, void (QuilloBonusRoom::*handler)(), const char* name) {
        if (button) button->onClick.subscribe(*this, [this, handler] { (this->*handler)(); }, name);
    };
    wire(EnterButton, &QuilloBonusRoom::EnterBonusRoom, "EnterBonusRoom");
    wire(ExitButton, &QuilloBonusRoom::ExitBonusRoom, "ExitBonusRoom");
    wire(ComingSoonButton, &QuilloBonusRoom::OnComingSoonClick, "OnComingSoonClick");
}

// Checking

void QuilloBonusRoom::StartChecking() {
    engine::startRoutine(*this, Checking());
}

engine::Routine QuilloBonusRoom::Checking() {
    // The room on its way may be the one that ends, and the root would drop the request to leave it.
    co_await engine::until([] { return !root().IsRoomLoading(); });
    // The order matters: a room that is still running ends the check here, without a request for
    // the network time. A room that has just been closed gives false, so the schedule is consulted
    // in the same pass.
    if (root().player->LastPlayedLevelNumber < kFirstLevel || InvalidateActiveRoom()) co_return;
    co_await InternetTime::RequestTime([this](std::optional<platform::Instant> now) { InvalidateComingSoonRoom(now); });
}

// Returns true only if an active room goes on. The time left must be neither negative nor greater
// than the amount noted at the last check. With 600 seconds noted, a clock set back by an hour
// gives about 4200, so the room is closed as expired.
bool QuilloBonusRoom::InvalidateActiveRoom() {
    const auto& names = kRoomNames;
    const auto active = std::ranges::find(names, RoomState::ACTIVE, RoomProgress::GetRoomState);
    if (active == names.end()) return false;

    const std::string room = *active;
    if (const auto expiry = RoomProgress::GetExpired(room)) {
        const int remaining = saturated(wholeSeconds(*expiry - platform::now()));
        if (remaining >= 0 && remaining <= RoomProgress::GetExpiredLeft(room, remaining)) {
            // The new amount is at most the old one, so repeated checks can only tighten the
            // guard.
            RoomProgress::SetExpiredLeft(room, remaining);
            showActive(room, *expiry);
            return true;
        }
    }
    closeRoom(room, true);
    return false;
}

// Without a network time, with an unreadable opening time, or with an unlisted, active or complete
// room, it only disables the HUD and leaves the stored room states alone.
void QuilloBonusRoom::InvalidateComingSoonRoom(std::optional<platform::Instant> now) {
    const std::string room = GetNextRoom();
    const auto activation = now ? GetNextRoomActivated(*now) : std::nullopt;
    if (!activation || !Exists(room) || canBeEntered(room)) return SetDisabled();

    // This must be read before the flag is cleared below, or a player past the cut-off would lose
    // the room at the moment it opens. Only an admitted player gets the countdown that sets the
    // flag, so it serves those who saw the last day below level 565 and then passed it.
    const bool admitted = root().player->LastPlayedLevelNumber < kCutOffLevel || prefs().getInt(comingTodayKey(room));
    if (*activation > *now) return admitted ? announce(room, *activation - *now) : SetDisabled();

    prefs().setInt(comingTodayKey(room), 0);
    // The room gets what is left of its window, not a full one. With 2880 minutes and a check 25
    // hours after the opening, 23 hours remain, or 82800 seconds. At exactly 48 hours the window
    // is over.
    const platform::Ticks window = std::chrono::minutes(GetActiveDurationInMinutes());
    const platform::Ticks elapsed = *now - *activation;
    if (admitted && elapsed < window) {
        return activate(room, std::chrono::duration_cast<std::chrono::seconds>(window - elapsed));
    }
    // EXPIRED is kept for a room that had been open; for other states the room goes back to
    // UNKNOWN.
    closeRoom(room, RoomProgress::GetRoomState(room) == RoomState::EXPIRED);
}

// The name and the span are set before the HUD is refreshed and the popup is opened, since both
// read them. The popup's flag carries no room name, so it opens by itself for the first
// announcement only; later ones rely on the button.
void QuilloBonusRoom::announce(const std::string& room, platform::Ticks span) {
    RoomProgress::SetExpired(room, std::nullopt);
    Progress() = COMING_SOON;
    CurrentRoomName = room;
    comingSoonSpan = span;
    InvalidateUIActive();
    if (!prefs().getInt(kComingSoonNotifiedKey)) {
        prefs().setInt(kComingSoonNotifiedKey, 1);
        root().PopupBonusRoomComingSoon();
    }
    // The old countdown is stopped first, because two of them would each take a second off the
    // same span.
    ticking.stop();
    ticking = engine::startRoutine(*this, TickingComingSoon());
}

// The remaining time was worked out from the network's time and is added here to the device's
// clock, so a device that runs ten minutes fast still gives the room its proper length.
void QuilloBonusRoom::activate(const std::string& room, std::chrono::seconds remaining) {
    const platform::Instant expiry = platform::now() + remaining;
    RoomProgress::SetExpired(room, expiry);
    RoomProgress::SetExpiredLeft(room, saturated(remaining.count()));
    RoomProgress::SetRoomState(room, RoomState::ACTIVE);
    // Coupons are reset on opening only. A check that finds the room already active goes straight
    // to `showActive` and keeps them.
    root().ResetCouponsAmount();
    showActive(room, expiry);
}

void QuilloBonusRoom::showActive(const std::string& room, platform::Instant expiry) {
    Progress() = IN_ACTIVE;
    CurrentRoomName = room;
    InvalidateUIActive();
    ticking.stop();
    ticking = engine::startRoutine(*this, TickingActive(expiry));
}

// Clears the room's stored expiry and the player's things in it. If a bonus room is on screen, the
// root is told to load away from it, so that the player does not stay in a closed room.
void QuilloBonusRoom::closeRoom(const std::string& room, bool expired) {
    SetDisabled();
    RoomProgress::SetRoomState(room, expired ? RoomState::EXPIRED : RoomState::UNKNOWN);
    RoomProgress::SetExpired(room, std::nullopt);
    RoomProgress::DeletePlayerStuff(room);
    if (root().IsBonusRoom()) root().LoadRoom();
}

// The fields are cleared before the HUD is refreshed, because the refresh works out each widget's
// visibility from them.
void QuilloBonusRoom::SetDisabled() {
    Progress() = NONE;
    CurrentRoomName.clear();
    comingSoonSpan = 0s;
    ticking.stop();
    InvalidateUIActive();
}

// Both values are needed: with only 30 seconds noted in the guard, a new expiry 60 seconds away
// would look like a clock set back and close the room. It has an effect only while the first room
// is ACTIVE.
void QuilloBonusRoom::SetActiveDuration_DEBUG() {
    constexpr auto kLeft = 60s;
    const std::string room = kRoomNames.front();
    RoomProgress::SetExpired(room, platform::now() + kLeft);
    RoomProgress::SetExpiredLeft(room, kLeft.count());
    StartChecking();
}

// Countdowns

std::int64_t QuilloBonusRoom::comingSoonSeconds() const {
    return wholeSeconds(comingSoonSpan);
}

bool QuilloBonusRoom::opensWithinADay() const {
    // Until the scene's first check, the progress is that of the last visit and no room is named.
    return Progress() == COMING_SOON && !CurrentRoomName.empty() && comingSoonSpan < 24h;
}

// It counts its own ticks, so that moving the device's clock does not bring the room nearer.
engine::Routine QuilloBonusRoom::TickingComingSoon() {
    // A span of 2.5 seconds takes three waits and ends at -0.5, so the count does not finish
    // before the opening. The span is then set to zero, and the check asks for the network time
    // again before anything opens.
    for (; comingSoonSpan > 0s; comingSoonSpan -= 1s) {
        // Tested at each tick, since a wait that began with more than a day left can cross the
        // limit here; the widgets appear at that moment.
        if (opensWithinADay()) {
            VoskUtil::Show(Countdown);
            VoskUtil::Show(ComingSoonButton);
            prefs().setInt(comingTodayKey(CurrentRoomName), 1);
            showTimeLeft(comingSoonSeconds());
        }
        co_await engine::seconds(1);
    }
    comingSoonSpan = 0s;
    VoskUtil::ChangeText(timer, "");
    StartChecking();
}

// Shows whole minutes, rounded up, and ends once none is left.
engine::Routine QuilloBonusRoom::TickingActive(platform::Instant expiry) {
    std::optional<std::int64_t> shown;
    for (std::int64_t minutes = 1; minutes >= 1 && Progress() == IN_ACTIVE;) {
        // Adding 59 before the division rounds up: 61 seconds left gives 120 / 60 = 2 minutes, 60
        // gives 119 / 60 = 1, and 0 gives 59 / 60 = 0.
        const std::int64_t seconds = wholeSeconds(expiry - platform::now() + 59s);
        // From -60 on, the division would give a negative number of minutes, so a time long past
        // leaves the loop without being shown.
        if (seconds < -59) break;
        minutes = seconds / 60;
        // `shown` starts empty and so differs from any number, which makes the first pass write
        // the label; later passes write only when the minute changes. 125 minutes become 2 hours
        // and 5 minutes.
        if (minutes != shown) {
            VoskUtil::ChangeText(timer,
                                 formatTimePart("{0}h", minutes / 60) + " " + formatTimePart("{0}m", minutes % 60));
            shown = minutes;
        }
        co_await engine::seconds(1);
    }
    VoskUtil::ChangeText(timer, "");
    // If the progress has changed meanwhile, other code has already settled the room and no new
    // check is started.
    if (Progress() == IN_ACTIVE) StartChecking();
}

void QuilloBonusRoom::showTimeLeft(std::int64_t seconds) {
    const OfferTime time = formatTimeLeft(seconds);
    VoskUtil::ChangeText(timer, time[0] + " " + time[1]);
}

// The HUD

bool QuilloBonusRoom::Enter(const std::string& roomName, bool forceEnter) {
    if (!Exists(roomName) || !canBeEntered(roomName)) return false;
    root().LoadRoom(roomName, forceEnter);
    return true;
}

void QuilloBonusRoom::ExitBonusRoom() {
    if (!GetEntered().empty()) root().LoadRoom();
}

void QuilloBonusRoom::OnComingSoonClick() {
    root().PopupBonusRoomComingSoon();
}

// A main room or an unlisted name is stored as empty text. The HUD is refreshed afterwards because
// the stored name decides between the enter and exit buttons.
void QuilloBonusRoom::SetEntered(bool value, const std::string& roomName) {
    prefs().setString(kEnteredKey, value && Exists(roomName) ? roomName : "");
    InvalidateUIActive();
}

std::string QuilloBonusRoom::GetEntered() {
    return prefs().getString(kEnteredKey);
}

// Hides the coupon meter alone; `OnShowUI` brings it back only if a room is still open.
void QuilloBonusRoom::OnHideUI() {
    VoskUtil::Hide(CouponsMeter);
}

void QuilloBonusRoom::InvalidateUIActive() {
    const bool active = Progress() == IN_ACTIVE;
    const bool soon = opensWithinADay();
    const bool entered = Exists(GetEntered());
    VoskUtil::SetActive(CouponsMeter, active);
    VoskUtil::SetActive(ComingSoonButton, soon);
    VoskUtil::SetActive(EnterButton, active && !entered);
    VoskUtil::SetActive(ExitButton, active && entered);
    VoskUtil::SetActive(Countdown, active || soon);
}

}  // namespace quillo
