/*
 * Turns the time left until a moment into localized text and repeats it every second for the
 * popups and buttons that show an offer.
 */
#include "rooms/rewards/offer_countdown.h"

#include <fmt/format.h>

#include "core/localization/composite_format.h"
#include "core/localization/quillo_localization.h"

namespace quillo {

std::int64_t secondsUntil(platform::Instant moment) {
    // With 0.2 seconds left this is 1. It turns negative once a full second has passed since the
    // moment.
    return std::chrono::ceil<std::chrono::seconds>(moment - platform::now()).count();
}

std::string formatTimePart(std::string_view key, std::int64_t amount) {
    // The key is looked up for its translation, whose placeholder then takes the number: 5 goes in
    // as "05", and 120 stays "120".
    return formatText(QuilloLocalization::GetString(key), fmt::format("{:02}", amount));
}

OfferTime formatTimeLeft(std::int64_t seconds) {
    const std::int64_t minutes = (seconds + 59) / 60;
    return {formatTimePart("{0}h", minutes / 60), formatTimePart("{0}m", minutes % 60),
            formatTimePart("{0}s", (seconds + 59) % 60)};
}

// Both arguments are taken by value because the routine outlives the call. `show` runs at once and
// then after each wait, but not at the expiry, so the caller clears its own text; for a past
// expiry it does not run at all.
engine::Routine countOfferDown(platform::Instant expiry, std::function<void(const OfferTime&)> show) {
    while (platform::now() < expiry) {
        show(formatTimeLeft(secondsUntil(expiry)));
        co_await engine::seconds(1);
    }
}

}  // namespace quillo
