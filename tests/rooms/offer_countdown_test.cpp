#include "rooms/rewards/offer_countdown.h"

#include <gmock/gmock.h>

#include "support/core/core_test.h"

namespace quillo {
namespace {

using OfferCountdownTest = CoreTest;

// Hours and minutes are those of a minute later than the seconds.
TEST_F(OfferCountdownTest, HoursAndMinutesAreRoundedUpAndSecondsAreNot) {
    const std::pair<std::int64_t, OfferTime> kCases[] = {
        {259'200, {"72h", "00m", "59s"}},  // a new offer
        {7'171, {"02h", "00m", "30s"}},    // 7170.4 s, rounded up
        {3'600, {"01h", "00m", "59s"}},   {3'601, {"01h", "01m", "00s"}},
        {61, {"00h", "02m", "00s"}},      {1, {"00h", "01m", "00s"}},
    };
    for (const auto& [seconds, shown] : kCases) EXPECT_EQ(formatTimeLeft(seconds), shown) << seconds;
}

}  // namespace
}  // namespace quillo
