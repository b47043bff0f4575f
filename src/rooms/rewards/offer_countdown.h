#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "platform/clock.h"

namespace quillo {

/// The hours, minutes and seconds of a countdown, as "71h", "05m" and "09s".
using OfferTime = std::array<std::string, 3>;

/// Two digits and a unit in the player's language. `key` is "{0}d", "{0}h", "{0}m" or "{0}s".
std::string formatTimePart(std::string_view key, std::int64_t amount);

/// Hours and minutes are rounded up.
OfferTime formatTimeLeft(std::int64_t seconds);

/// Calls `show` once a second until the expiry.
engine::Routine countOfferDown(platform::Instant expiry, std::function<void(const OfferTime&)> show);

/// Rounded up: 0 only once the moment has come.
std::int64_t secondsUntil(platform::Instant moment);

}  // namespace quillo
