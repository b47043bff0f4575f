#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/save_notices.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace quillo {

/// One run of the game, with no window of its own: the engine, the platform and everything that templates can name.
class Game {
public:
    struct Options {
        platform::Settings settings;
        std::uint64_t seed = 0;
        /// Looked in before the built resources.
        std::vector<std::string> resourceFolders;
    };

    static constexpr const char* kSplashScene = "splash";

    /// Throws std::runtime_error if the data folder cannot be used.
    Game(const Options& options, platform::Clock& clock);

    /// The scene comes within the next frames.
    void start(const std::string& scene = kSplashScene);
    void step(float seconds) { runner.step(seconds); }

private:
    engine::Engine runner;
    platform::Platform services;
    SaveNotices saveNotices;
};

/// The folder of the bundles that the build packs.
std::string packedContentFolder();

}  // namespace quillo
