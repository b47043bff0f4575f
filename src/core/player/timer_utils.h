#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace quillo {

/// When a sign-in was last recorded: yesterday, today, or on any other day.
enum class SignType { Normal, NotEvent, BreakSerial };

/// Expiry timers that survive a restart, and comparisons of local calendar days.
///
/// Beside its expiry a timer stores a guard: the fewest seconds it was ever seen to have left. A timer with more time
/// left than that has had its clock set back, and does not count as running.
class TimerUtils {
public:
    static constexpr const char* INFINITE_LIFE_EXPIRED_PREF = "infinite-life-expired";
    static constexpr const char* SP_ONE_EXPIRED_PREF = "sp-one-expired";

    struct Date {
        int year;
        int month;
        int day;

        bool operator==(const Date&) const = default;
    };

    /// The date stored under a key. A text that is no date reads as absent, and is logged.
    static std::optional<platform::Instant> GetTimerExpired(std::string_view timerTag);

    /// Stores a timer, with the timer's usual length as its guard, or removes it.
    static void SetTimerExpired(std::optional<platform::Instant> expired, std::string_view timerTag);

    /// The guard in seconds; -1 when there is none.
    static int GetTimerExpiredTimeLeft(std::string_view timerTag);

    /// Lowers the guard. It never rises this way.
    static void SetTimerExpiredTimeLeft(int val, std::string_view timerTag);

    /// Extends a running timer, or starts one.
    static void AddTimeToTimer(int minutes, std::string_view timerTag);
    static void addTimeToTimerFromNow(int minutes, std::string_view timerTag);

    /// Whether the timer runs. Lowers its guard to the time left.
    static bool getTimerIsActive(platform::Instant expired, std::string_view timerTag);

    /// Whether more than `hoursVal` whole hours are left until `expired`.
    static bool checkTimeDeltaIsGretterVal(platform::Instant expired, int hoursVal);

    /// Seconds since the Unix epoch.
    static int GetCurrentTimeStamp();
    static Date TimeStampToTime(int timeStamp);

    /// Today.
    static Date timeStampToTime();
    static int getMaxDayOfTheMonth(Date date);
    static bool IsAnotherDay(int timeStamp);
    static SignType GetCurrentSignDay(int recordTimeSpan);
};

}  // namespace quillo
