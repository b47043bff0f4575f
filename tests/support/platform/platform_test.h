#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/engine/engine_test.h"

namespace quillo {

/// A running engine and platform: an empty save, a virtual clock, an English locale outside the EU, and no service
/// addresses until a test sets some in `settings`.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() {
        platform::setUrlOpener([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
    }

    /// Runs frames until no request is in flight, those that the replies set off included.
    void finishRequests() {
        do {
            platform::http().waitUntilIdle();
            frames(2);
        } while (platform::http().busy());
    }

    TempFolder dataDir;
    platform::VirtualClock clock;
    platform::Platform device{{.dataDir = dataDir.path(), .region = "US", .locale = "en_US.UTF-8"}, clock};
    platform::Settings& settings = device.settings();
    std::vector<std::string> openedUrls;
};

}  // namespace quillo
