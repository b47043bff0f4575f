#include "engine/real_time.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"

namespace quillo::engine {
namespace {

/// After a longer stall the game goes on from where it was, instead of racing ahead.
constexpr int kMaxFramesToCatchUp = 5;
/// Waking up is most of what a still screen costs. So after a while with no input and nothing to draw, the loop sleeps
/// through a few frames at a time, and then steps them together.
constexpr std::chrono::milliseconds kQuietBeforeDozing(500);
constexpr int kFramesSleptThrough = 3;

}  // namespace

void runInRealTime(Window& window) {
    using Clock = std::chrono::steady_clock;
    Engine& runner = Engine::current();
    Clock::time_point due = Clock::now();
    Clock::time_point lastActive = due;
    bool drew = false;
    while (!runner.quitRequested) {
        const std::chrono::duration<float> seconds(1.0f / static_cast<float>(runner.targetFrameRate));
        const auto frame = std::chrono::duration_cast<Clock::duration>(seconds);
        const bool dozing = due - lastActive > kQuietBeforeDozing;
        std::this_thread::sleep_until(dozing ? due + kFramesSleptThrough * frame : due);

        const Clock::time_point now = Clock::now();
        if (window.pollEvents()) lastActive = now;
        for (due = std::max(due, now - (kMaxFramesToCatchUp - 1) * frame); due <= now; due += frame) {
            runner.step(seconds.count());
        }
        // A lone frame, such as a clock's tick, is no reason to wake up.
        const bool drewBefore = std::exchange(drew, !stage().sceneName().empty() && window.present());
        if (drew && (drewBefore || !dozing)) lastActive = now;
    }
}

}  // namespace quillo::engine
