#pragma once

#include "platform/calendar.h"
#include "platform/clock.h"

namespace quillo {

/// So many hours after the driver's clock starts, as the preferences hold a date.
inline std::string dateIn(int hours) {
    return platform::encodeDate(platform::VirtualClock::kDefaultStart + std::chrono::hours(hours));
}

}  // namespace quillo
