/*
 * Keeps each expiry timer in the preferences as two entries, the date under the timer's tag and a
 * guard in seconds beside it, and compares local calendar days. A check through getTimerIsActive
 * measures the time left against the guard and then lowers the guard to it, so time gained by
 * setting the clock back does not count. Adding time writes both entries at once.
 */
#include "core/player/timer_utils.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "platform/calendar.h"
#include "platform/preferences.h"

namespace quillo {
namespace {

namespace chrono = std::chrono;
using platform::Instant;
using platform::prefs;

constexpr chrono::seconds kSpecialOfferLength = chrono::hours(72);
constexpr chrono::seconds kInfiniteLifeLength = chrono::minutes(60);

// The tag "sp-one-expired" keeps its guard under "sp-one-expiredTL".
std::string guardKey(std::string_view timerTag) {
    return std::string(timerTag) + "TL";
}

// Clamps while the value is still 64 bits wide, since a distant date can give more seconds than an
// int holds.
int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Whole units, cut towards zero.
template <class Unit>
int timeUntil(Instant instant) {
    return saturated(chrono::duration_cast<Unit>(instant - platform::now()).count());
}

// Writes the guard directly, because SetTimerExpiredTimeLeft would refuse to raise it.
void storeTimer(std::string_view timerTag, Instant expiry, chrono::seconds guard) {
    prefs().setString(timerTag, platform::encodeDate(expiry));
    prefs().setInt(guardKey(timerTag), saturated(guard.count()));
}

TimerUtils::Date localDate(Instant instant) {
    const platform::CivilTime time = platform::toLocal(instant);
    return {time.year, time.month, time.day};
}

// Counting in days lets dates be subtracted across the end of a month or year: 1 January minus 31
// December is 1.
chrono::sys_days dayNumber(TimerUtils::Date date) {
    return chrono::year(date.year) / date.month / date.day;
}

}  // namespace

std::optional<Instant> TimerUtils::GetTimerExpired(std::string_view timerTag) {
    const std::string text = prefs().getString(timerTag);
    if (text.empty()) return std::nullopt;
    const auto expiry = platform::decodeDate(text);
    if (!expiry) engine::log::warning("[TimerUtils] The stored \"{}\" is no date, and is ignored", timerTag);
    return expiry;
}

void TimerUtils::SetTimerExpired(std::optional<Instant> expired, std::string_view timerTag) {
    if (!expired) {
        prefs().deleteKey(timerTag);
        // A guard left behind would cap the next timer set under this tag, as
        // SetTimerExpiredTimeLeft only lowers it.
        prefs().deleteKey(guardKey(timerTag));
        return;
    }
    prefs().setString(timerTag, platform::encodeDate(*expired));
    const auto length = timerTag == SP_ONE_EXPIRED_PREF ? kSpecialOfferLength : kInfiniteLifeLength;
    SetTimerExpiredTimeLeft(saturated(length.count()), timerTag);
}

int TimerUtils::GetTimerExpiredTimeLeft(std::string_view timerTag) {
    return prefs().getInt(guardKey(timerTag), -1);
}

void TimerUtils::SetTimerExpiredTimeLeft(int val, std::string_view timerTag) {
    const int guard = GetTimerExpiredTimeLeft(timerTag);
    if (guard < 0 || val < guard) prefs().setInt(guardKey(timerTag), val);
}

void TimerUtils::AddTimeToTimer(int minutes, std::string_view timerTag) {
    const auto expiry = GetTimerExpired(timerTag);
    if (!expiry || *expiry <= platform::now()) return addTimeToTimerFromNow(minutes, timerTag);
    const chrono::minutes added(minutes);
    // The guard grows by the same amount as the expiry, or the longer timer would look like a
    // clock set back. With 600 seconds left and a guard of 600, adding 30 minutes makes both 2400.
    storeTimer(timerTag, *expiry + added, chrono::seconds(GetTimerExpiredTimeLeft(timerTag)) + added);
}

void TimerUtils::addTimeToTimerFromNow(int minutes, std::string_view timerTag) {
    const chrono::minutes length(minutes);
    storeTimer(timerTag, platform::now() + length, length);
}

bool TimerUtils::getTimerIsActive(Instant expired, std::string_view timerTag) {
    const int remaining = timeUntil<chrono::seconds>(expired);
    // Read before the next line changes it. With a guard of 600 and 590 seconds left the timer is
    // active and the guard drops to 590; if the clock then goes back 100 seconds, 690 are left,
    // which is above 590, so it is inactive.
    const int guard = GetTimerExpiredTimeLeft(timerTag);
    SetTimerExpiredTimeLeft(remaining, timerTag);
    const bool active = remaining >= 0 && guard >= remaining;
    engine::log::debug("[TimerUtils] {}: remaining {}, guard {}, active {}", timerTag, remaining, guard, active);
    return active;
}

bool TimerUtils::checkTimeDeltaIsGretterVal(Instant expired, int hoursVal) {
    // Part hours are dropped, so 2 hours 59 minutes is not more than 2.
    return timeUntil<chrono::hours>(expired) > hoursVal;
}

int TimerUtils::GetCurrentTimeStamp() {
    return saturated(chrono::duration_cast<chrono::seconds>(platform::now().time_since_epoch()).count());
}

TimerUtils::Date TimerUtils::TimeStampToTime(int timeStamp) {
    return localDate(Instant(chrono::seconds(timeStamp)));
}

TimerUtils::Date TimerUtils::timeStampToTime() {
    return localDate(platform::now());
}

int TimerUtils::getMaxDayOfTheMonth(Date date) {
    constexpr int kDaysOfUnknownMonth = 30;
    // Checked first because chrono gives no defined last day for an invalid month.
    if (date.month < 1 || date.month > 12) return kDaysOfUnknownMonth;
    return static_cast<int>(unsigned{(chrono::year(date.year) / date.month / chrono::last).day()});
}

bool TimerUtils::IsAnotherDay(int timeStamp) {
    return TimeStampToTime(timeStamp) != TimeStampToTime(GetCurrentTimeStamp());
}

SignType TimerUtils::GetCurrentSignDay(int recordTimeSpan) {
    // Calendar days count, not elapsed hours: a record from 23:50 yesterday is 1 day old at 00:10.
    // A record dated in the future gives a negative number and so BreakSerial.
    const auto daysAgo = (dayNumber(timeStampToTime()) - dayNumber(TimeStampToTime(recordTimeSpan))).count();
    if (daysAgo == 0) return SignType::NotEvent;
    return daysAgo == 1 ? SignType::Normal : SignType::BreakSerial;
}

}  // namespace quillo
