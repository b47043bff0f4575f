#include <fmt/core.h>

#include <chrono>
#include <exception>
#include <random>
#include <thread>

#include "app/game.h"
#include "app/settings.h"
#include "engine/audio/mixer.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"

namespace quillo {
namespace {

constexpr Vec2 kWindowSize{1280, 720};
/// After a longer stall the game goes on from where it was, instead of racing ahead.
constexpr int kMaxFramesToCatchUp = 5;

void runFrames(Game& game, engine::Window& window) {
    using Clock = std::chrono::steady_clock;
    const engine::Engine& runner = engine::Engine::current();
    for (Clock::time_point due = Clock::now(); !runner.quitRequested;) {
        const std::chrono::duration<float> seconds(1.0f / static_cast<float>(runner.targetFrameRate));
        const auto frame = std::chrono::duration_cast<Clock::duration>(seconds);
        std::this_thread::sleep_until(due);
        window.pollEvents();
        const Clock::time_point now = Clock::now();
        for (due = std::max(due, now - (kMaxFramesToCatchUp - 1) * frame); due <= now; due += frame) {
            game.step(seconds.count());
        }
        if (!engine::stage().sceneName().empty()) window.present();
    }
}

void play() {
    platform::SystemClock clock;
    Game game({.settings = readSettings(packedContentFolder()), .seed = std::random_device()()}, clock);
    engine::Window window("Quillo", kWindowSize, engine::Window::Kind::OnScreen);
    window.setIcon(*engine::resources().sprite("icon/quillo"));
    engine::mixer().openDevice();
    game.start();
    runFrames(game, window);
}

}  // namespace
}  // namespace quillo

int main() {
    try {
        quillo::play();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillo: {}\n", error.what());
        return 1;
    }
}
