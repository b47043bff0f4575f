/*
 * Puts the engine, the platform and the registered templates together for one run, and keeps the
 * full-screen choice in the preferences between runs.
 */
#include "app/game.h"

#include "app/registration.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"
#include "platform/preferences.h"

namespace quillo {
namespace {

std::vector<std::string> withBuiltResources(std::vector<std::string> folders) {
    // Added at the end, behind the caller's folders, whose files therefore win.
    folders.push_back(engine::buildFolder() + "/resources");
    return folders;
}

}  // namespace

// The engine is built first, since registerGame and the save notices use the current one.
Game::Game(const Options& options, platform::Clock& clock)
    : runner(withBuiltResources(options.resourceFolders), options.seed), services(options.settings, clock) {
    engine::input().deliversKeys = options.settings.debug;
    registerGame();
}

void Game::start(const std::string& scene) {
    engine::stage().loadScene(scene);
}

bool Game::startsFullScreen() {
    return platform::prefs().getInt(kFullScreenKey) != 0;
}

void Game::attach(engine::Window& window) {
    window.fullScreenSwitched = [](bool fullScreen) { platform::prefs().setInt(kFullScreenKey, fullScreen ? 1 : 0); };
}

std::string packedContentFolder() {
    return engine::buildFolder() + "/content";
}

}  // namespace quillo
