/*
 * Starts the game from the command line and turns failures into an exit status. The settings and
 * the save are opened first; if that throws a std::runtime_error, a second game with default
 * options shows the reason on a card, and the status is 1 once it ends. Either game goes through
 * the same steps of loading, window and real-time loop.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <exception>
#include <optional>
#include <random>

#include "app/game.h"
#include "app/settings.h"
#include "engine/audio/mixer.h"
#include "engine/real_time.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/scene/stage.h"
#include "platform/stand_in_card.h"

namespace quillo {
namespace {

constexpr Vec2 kWindowSize{1280, 720};
constexpr float kRefusalSeconds = 8;

void show(Game& game) {
    engine::mixer().openDevice();
    // A frame of no time loads the first scene, so that its pictures decode while the window opens.
    game.start();
    game.step(0);
    engine::Window::decodeAhead();
    engine::Window window("Quillo", kWindowSize, engine::Window::Kind::OnScreen, Game::startsFullScreen());
    window.setIcon(*engine::resources().sprite("icon/quillo"));
    Game::attach(window);
    engine::runInRealTime(window);
}

/// For a player who has no terminal to look at: the reason on a card, over a game that has no save.
void showRefusal(const std::string& reason, platform::Clock& clock) {
    Game game({}, clock);
    const engine::Object owner;
    // Subscribed before show, which loads the scene in its first step.
    engine::stage().sceneLoaded.subscribe(owner, [&](const std::string&) {
        // Takes any arguments, so that it serves both the card's answer and the timer.
        const auto quit = [](auto...) { engine::Engine::current().quitRequested = true; };
        platform::StandInCard::show({.icon = "ui/icon-warning",
                                     .title = "Saved game",
                                     .text = "The game cannot start:",
                                     .detail = reason,
                                     .cancel = "Okay"},
                                    owner, quit);
        // Quits after 8 seconds even if nobody closes the card.
        engine::after(owner, kRefusalSeconds, quit);
    });
    show(game);
}

bool play() {
    platform::SystemClock clock;
    std::optional<Game> game;
    try {
        // Only this construction is inside the try: a std::runtime_error thrown later, while the
        // game runs, goes to main and shows no card.
        game.emplace(Game::Options{.settings = readSettings(packedContentFolder()), .seed = std::random_device()()},
                     clock);
    } catch (const std::runtime_error& refusal) {
        fmt::print(stderr, "quillo: {}\n", refusal.what());
        showRefusal(refusal.what(), clock);
        return false;
    }
    show(*game);
    return true;
}

}  // namespace
}  // namespace quillo

int main(int argc, char** argv) {
    CLI::App app(
        "Quillo: match sweets, earn coins and decorate rooms. It opens a window; the settings are environment "
        "variables "
        "(see the README), and the save is in $QUILLO_DATA_DIR or $XDG_DATA_HOME/quillo.");
    // Returns from main here for --help or a wrong argument, before a game or window exists.
    CLI11_PARSE(app, argc, argv);
    try {
        return quillo::play() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillo: {}\n", error.what());
        return 1;
    }
}
