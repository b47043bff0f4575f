#include "rooms/rewards/offer_countdown.h"

#include <fmt/format.h>

namespace quillo {

std::int64_t secondsUntil(platform::Instant moment) {
    return std::chrono::ceil<std::chrono::seconds>(moment - platform::now()).count();
}

OfferTime formatTimeLeft(std::int64_t seconds) {
    const std::int64_t minutes = (seconds + 59) / 60;
    return {fmt::format("{:02}h", minutes / 60), fmt::format("{:02}m", minutes % 60),
            fmt::format("{:02}s", (seconds + 59) % 60)};
}

engine::Routine countOfferDown(platform::Instant expiry, std::function<void(const OfferTime&)> show) {
    while (platform::now() < expiry) {
        show(formatTimeLeft(secondsUntil(expiry)));
        co_await engine::seconds(1);
    }
}

}  // namespace quillo
