#include "rooms/rewards/offer_countdown.h"

#include <fmt/format.h>

namespace quillo {

std::int64_t secondsUntil(platform::Instant moment) {
    return std::chrono::ceil<std::chrono::seconds>(moment - platform::now()).count();
}

engine::Routine countOfferDown(platform::Instant expiry, std::function<void(const OfferTime&)> show) {
    while (platform::now() < expiry) {
        const std::int64_t seconds = secondsUntil(expiry) - 1;
        const std::int64_t minutes = seconds / 60 + 1;
        show({fmt::format("{:02}h", minutes / 60), fmt::format("{:02}m", minutes % 60),
              fmt::format("{:02}s", seconds % 60)});
        co_await engine::seconds(1);
    }
}

}  // namespace quillo
