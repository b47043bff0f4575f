#pragma once

#include <memory>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/social.h"

namespace quillo::platform {

/// Owns what the device supplies, which the game reaches through `prefs()`, `http()`, `now()` and their like. One is
/// alive at a time. It is made after the engine, whose frames poll its requests and commit its preferences, and it
/// shuts the engine's scenes down before it goes, since they may save on their way out.
class Platform {
public:
    /// Throws std::runtime_error when the data folder cannot be used or another copy of the game holds it.
    Platform(Settings settings, Clock& clock);
    ~Platform();

    /// Addresses and the region are read at each use, so they may be changed; the data folder may not.
    Settings& settings();

    struct Services;

private:
    std::unique_ptr<Services> services;
};

}  // namespace quillo::platform
