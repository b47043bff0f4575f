#pragma once

#include <functional>
#include <optional>

#include "engine/routine/routine.h"
#include "platform/clock.h"

namespace quillo {

/// The time according to a web site, which the player cannot change by setting the device's clock.
class InternetTime {
public:
    using Callback = std::function<void(std::optional<platform::Instant>)>;

    /// Calls back with the "date" header of the configured page, or with none when the page cannot be had or the
    /// header is missing or malformed. With no page configured the device's clock stands in.
    static engine::Routine RequestTime(Callback callback);
};

}  // namespace quillo
