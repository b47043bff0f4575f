// What the board costs on screen: in its heaviest cascade, at rest, and when nobody watches.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "app/settings.h"
#include "drive/driver.h"
#include "drive/match_scene.h"
#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "engine/render/window.h"
#include "engine/scene/canvas.h"
#include "support/allocations.h"
#include "support/floor.h"
#include "support/game/test_level.h"

namespace quillo {
namespace {

constexpr int kLevelNumber = 900;
constexpr CellRC kFirstBooster{4, 5};

/// A level of 11 by 9 with two boosters side by side, on screen and at rest.
class FullBoard {
public:
    explicit FullBoard(const std::string& booster, std::uint64_t seed = 1) {
        engine::log::setLevel(engine::log::Level::Warning);
        const std::string plain = ". . . . . . . . . . .";
        const std::string half = plain + " / " + plain + " / " + plain + " / " + plain;
        const TestLevel level{.board = half + " / . . . . . " + booster + " " + booster + " . . . . / " + half,
                              .moves = 25,
                              .goals = {{"ELEMENT_01", 999}, {"ELEMENT_06", 999}},
                              .colors = "1,2,4,5,6"};
        files.write("Data/Levels/" + std::to_string(kLevelNumber) + ".json", level.json());

        const auto environment = [this](std::string_view name) { return name == "QUILLO_DATA_DIR" ? data.path() : ""; };
        const Game::Options game{.settings = readSettings(packedContentFolder(), environment),
                                 .seed = seed,
                                 .resourceFolders = {files.path()}};
        driver.emplace(Driver::Options{game});
        driver->startMatch(kLevelNumber);
        driver->settle();
        driver->wait(1);
    }

    Driver* operator->() { return &*driver; }

private:
    engine::TempFolder files;
    engine::TempFolder data;
    std::optional<Driver> driver;
};

/// In processor time, which other programs on the machine do not add to.
double millisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Updates and batches every frame of the turn in which two super colours clear the board. The aim is 1 ms at the
/// 99th percentile.
void heaviestCascade(benchmark::State& state) {
    std::vector<double> frames;
    std::size_t drawCalls = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        FullBoard game("r", ++seed);
        engine::Painter painter;
        engine::Batcher batcher;
        painter.paint();  // the level has been on screen before the turn
        std::clock_t start = 0;
        const engine::Object owner;
        engine::Engine::current().frameBegan.subscribe(owner, [&] { start = std::clock(); });
        engine::Engine::current().frameEnded.subscribe(owner, [&] {
            drawCalls =
                std::max(drawCalls, batcher.gather(painter.paint(), {Vec2(0), engine::camera().screenSize}).size());
            frames.push_back(millisecondsSince(start));
        });
        game->swap(kFirstBooster, kFirstBooster.right());
        game->settle();
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(heaviestCascade)->Iterations(20)->Unit(benchmark::kMillisecond);

/// A whole frame at 1280 x 720, in which the boosters keep the picture moving. The aims are twice the floor below, 30
/// draw calls and no allocation.
void drawnFrame(benchmark::State& state) {
    FullBoard game("o");
    engine::Window& window = game->window();
    window.present();
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = allocationCount();
        game->frames();
        allocations += allocationCount() - before;
        window.present();
        finishDrawing();
    }
    state.counters["draw_calls"] = window.lastDrawCalls();
    state.counters["update_allocations"] = static_cast<double>(allocations);
}
// Few enough to end before the idle hint starts.
BENCHMARK(drawnFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

void floorFrame(benchmark::State& state) {
    Floor floor;
    floor.drawFrame();
    for ([[maybe_unused]] auto iteration : state) floor.drawFrame();
}
BENCHMARK(floorFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Whole games by the bot, from the launch on. The aim is 200 game seconds a second.
void undrawnPlay(benchmark::State& state) {
    double gameSeconds = 0;
    std::uint64_t seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        FullBoard game(".", ++seed);
        game->play();
        gameSeconds += engine::time();
    }
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(undrawnPlay)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillo

BENCHMARK_MAIN();
