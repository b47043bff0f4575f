#include "engine/real_time.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"

namespace quillo::engine {
namespace {

/// After a longer stall the game goes on from where it was, instead of racing ahead.
constexpr int kMaxFramesToCatchUp = 5;

}  // namespace

void runInRealTime(Window& window) {
    using Clock = std::chrono::steady_clock;
    Engine& runner = Engine::current();
    for (Clock::time_point due = Clock::now(); !runner.quitRequested;) {
        const std::chrono::duration<float> seconds(1.0f / static_cast<float>(runner.targetFrameRate));
        const auto frame = std::chrono::duration_cast<Clock::duration>(seconds);
        std::this_thread::sleep_until(due);
        window.pollEvents();
        const Clock::time_point now = Clock::now();
        for (due = std::max(due, now - (kMaxFramesToCatchUp - 1) * frame); due <= now; due += frame) {
            runner.step(seconds.count());
        }
        if (!stage().sceneName().empty()) window.present();
    }
}

}  // namespace quillo::engine
