/*
 * Checks expiry timers kept in the preferences, and the comparison of local calendar days. A timer
 * has two stored values: the moment it ends, and a guard with the seconds left when it was last
 * checked. Asking whether it is active compares them and also updates the guard, so the order of
 * checks in a test matters.
 */
#include "core/player/timer_utils.h"

#include "platform/calendar.h"
#include "support/platform/platform_test.h"
#include "support/platform/time_zone.h"

namespace quillo {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTag = TimerUtils::INFINITE_LIFE_EXPIRED_PREF;

class TimerUtilsTest : public PlatformTest {
protected:
    static bool isActive() { return TimerUtils::getTimerIsActive(*TimerUtils::GetTimerExpired(kTag), kTag); }
    static int guard(const char* tag = kTag) { return TimerUtils::GetTimerExpiredTimeLeft(tag); }
    // Reads the text in the time zone in force, so a TimeZone has to be set up before the call.
    static platform::Instant local(const char* text) { return *platform::fromLocal(*platform::parseCivil(text)); }
};

TEST_F(TimerUtilsTest, RunsUntilItExpiresButNotWhileTheClockIsSetBack) {
    TimerUtils::SetTimerExpired(clock.now() + 60min, kTag);
    clock.advance(10min);
    EXPECT_TRUE(isActive());
    EXPECT_EQ(platform::prefs().getInt("infinite-life-expiredTL"), 3000);

    // Set back, the clock gives 3600 seconds left, more than the guard of 3000, so the timer
    // counts as stopped and the guard stays.
    clock.advance(-10min);
    EXPECT_FALSE(isActive());
    EXPECT_EQ(guard(), 3000);
    clock.advance(60min);
    // Exactly 0 seconds left still counts as active; the timer ends below 0.
    EXPECT_TRUE(isActive());
    clock.advance(30s);
    EXPECT_FALSE(isActive());
    EXPECT_EQ(guard(), -30);
}

TEST_F(TimerUtilsTest, KeepsRunningThroughTheAutumnClockChange) {
    const TimeZone berlin("Europe/Berlin");
    clock.set(*platform::parseIsoTime("2026-10-25T00:40:00Z"));  // 02:40, twenty minutes before 03:00 becomes 02:00
    TimerUtils::AddTimeToTimer(60, kTag);
    // The local clock falls back after the second step. Subtracting local times would be an hour
    // out there, while the guard must keep dropping by 600.
    for (int minutesLeft = 50; minutesLeft > 0; minutesLeft -= 10) {
        clock.advance(10min);
        EXPECT_TRUE(isActive());
        EXPECT_EQ(guard(), minutesLeft * 60);
    }
}

TEST_F(TimerUtilsTest, ExtendsARunningTimerAndRestartsAnExpiredOne) {
    TimerUtils::AddTimeToTimer(10, kTag);
    TimerUtils::AddTimeToTimer(60, kTag);
    EXPECT_EQ(TimerUtils::GetTimerExpired(kTag), clock.now() + 70min);
    // Adding time raises the guard along with the expiry: 10 + 60 minutes make 4200 seconds.
    EXPECT_EQ(guard(), 4200);
    EXPECT_TRUE(TimerUtils::checkTimeDeltaIsGretterVal(clock.now() + 70min, 0));
    EXPECT_FALSE(TimerUtils::checkTimeDeltaIsGretterVal(clock.now() + 70min, 1));

    clock.advance(5h);
    TimerUtils::AddTimeToTimer(60, kTag);
    EXPECT_EQ(TimerUtils::GetTimerExpired(kTag), clock.now() + 60min);
    EXPECT_EQ(guard(), 3600);
}

TEST_F(TimerUtilsTest, SeedsTheGuardByTagAndNeverRaisesIt) {
    TimerUtils::SetTimerExpired(clock.now() + 1min, TimerUtils::SP_ONE_EXPIRED_PREF);
    // This tag's guard starts at 259200 seconds, three days, though the timer ends in one minute.
    EXPECT_EQ(guard(TimerUtils::SP_ONE_EXPIRED_PREF), 259200);
    TimerUtils::SetTimerExpiredTimeLeft(1000, kTag);
    TimerUtils::SetTimerExpired(clock.now() + 60min, kTag);
    // Setting an expiry leaves a lower guard alone, so 1000 stays although 3600 seconds remain.
    EXPECT_EQ(guard(), 1000);

    TimerUtils::SetTimerExpired(std::nullopt, kTag);
    EXPECT_FALSE(TimerUtils::GetTimerExpired(kTag));
    EXPECT_EQ(guard(), -1);
    platform::prefs().setString(kTag, "tomorrow");
    EXPECT_FALSE(TimerUtils::GetTimerExpired(kTag));
    EXPECT_EQ(logged.problems.size(), 1u);
}

TEST_F(TimerUtilsTest, ComparesLocalCalendarDays) {
    const TimeZone newYork("America/New_York");
    // Dates count, not hours: two minutes across midnight make the next day. 28 February to 1
    // March is one day in 2023 but two in 2024. A day further on than the next, or an earlier one,
    // breaks the series.
    const std::tuple<const char*, const char*, SignType> kCases[] = {
        {"2023-07-04 00:00:00", "2023-07-04 23:59:59", SignType::NotEvent},
        {"2023-07-04 23:59:00", "2023-07-05 00:01:00", SignType::Normal},
        {"2023-02-28 12:00:00", "2023-03-01 12:00:00", SignType::Normal},
        {"2023-12-31 12:00:00", "2024-01-01 12:00:00", SignType::Normal},
        {"2024-02-28 12:00:00", "2024-03-01 12:00:00", SignType::BreakSerial},
        {"2023-01-31 12:00:00", "2023-03-01 12:00:00", SignType::BreakSerial},
        {"2023-07-05 12:00:00", "2023-07-04 12:00:00", SignType::BreakSerial},
    };
    for (const auto& [recorded, today, expected] : kCases) {
        clock.set(local(recorded));
        const int stamp = TimerUtils::GetCurrentTimeStamp();
        clock.set(local(today));
        EXPECT_EQ(TimerUtils::GetCurrentSignDay(stamp), expected) << recorded << " to " << today;
        EXPECT_EQ(TimerUtils::IsAnotherDay(stamp), expected != SignType::NotEvent);
    }
    EXPECT_EQ(TimerUtils::getMaxDayOfTheMonth({1900, 2, 1}), 28);
    EXPECT_EQ(TimerUtils::getMaxDayOfTheMonth({2000, 2, 1}), 29);
    EXPECT_EQ(TimerUtils::getMaxDayOfTheMonth({2000, 13, 1}), 30);
}

}  // namespace
}  // namespace quillo
