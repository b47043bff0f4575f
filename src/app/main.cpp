#include <fmt/core.h>

#include <exception>
#include <random>

#include "app/game.h"
#include "app/settings.h"
#include "engine/audio/mixer.h"
#include "engine/real_time.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"

namespace quillo {
namespace {

constexpr Vec2 kWindowSize{1280, 720};

void play() {
    platform::SystemClock clock;
    Game game({.settings = readSettings(packedContentFolder()), .seed = std::random_device()()}, clock);
    engine::Window window("Quillo", kWindowSize, engine::Window::Kind::OnScreen);
    window.setIcon(*engine::resources().sprite("icon/quillo"));
    engine::mixer().openDevice();
    game.start();
    engine::runInRealTime(window);
}

}  // namespace
}  // namespace quillo

int main() {
    try {
        quillo::play();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillo: {}\n", error.what());
        quillo::engine::showFatalError("Quillo", error.what());
        return 1;
    }
}
