#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/save_notices.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace quillo {

namespace engine {
class Window;
}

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
    /// Whether the player left the game in full screen, so that its window opens so.
    static bool startsFullScreen();
    /// Keeps the player's choice of full screen or a window when it changes.
    static void attach(engine::Window& window);

    static constexpr const char* kFullScreenKey = "FullScreen";

private:
    engine::Engine runner;
    platform::Platform services;
    SaveNotices saveNotices;
};

/// The folder of the bundles that the build packs.
std::string packedContentFolder();

}  // namespace quillo
