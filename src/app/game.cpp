#include "app/game.h"

#include "app/registration.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "platform/stand_in_card.h"

namespace quillo {
namespace {

std::vector<std::string> withBuiltResources(std::vector<std::string> folders) {
    folders.push_back(engine::buildFolder() + "/resources");
    return folders;
}

}  // namespace

Game::Game(const Options& options, platform::Clock& clock)
    : runner(withBuiltResources(options.resourceFolders), options.seed), services(options.settings, clock) {
    engine::input().deliversKeys = options.settings.debug;
    registerGame();
}

void Game::start(const std::string& scene) {
    engine::stage().sceneLoaded.subscribe(untilFirstScene, [this](const std::string&) {
        engine::stage().sceneLoaded.unsubscribe(untilFirstScene);
        tellOfUnreadableSave();
    });
    engine::stage().loadScene(scene);
}

void Game::tellOfUnreadableSave() {
    const auto& path = platform::prefs().setAsidePath();
    if (!path) return;
    platform::StandInCard::show(
        {.icon = "ui/icon-warning",
         .title = "Saved game",
         .text = "Your saved game could not be read, so a new one begins. The old file is kept:",
         .detail = *path,
         .cancel = "Okay"});
}

std::string packedContentFolder() {
    return engine::buildFolder() + "/content";
}

}  // namespace quillo
