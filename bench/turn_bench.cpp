// What the rules cost without views.

#include <benchmark/benchmark.h>

#include <chrono>

#include "board/board.h"
#include "bot/headless_match.h"
#include "engine/base/run.h"
#include "match/turns/grid_complete_command.h"
#include "support/allocations.h"
#include "support/benchmark_main.h"
#include "support/game/test_level.h"

namespace quillo {
namespace {

/// Nine by nine plain pieces of five colours.
std::string plainLevel(int moves, TestLevel::Goal goal) {
    constexpr int kSide = 9;
    TestLevel level{.moves = moves, .goals = {goal}, .colors = "1,2,3,4,5"};
    for (int cell = 0; cell < kSide * kSide; ++cell) level.board += cell > 0 && cell % kSide == 0 ? "/ . " : ". ";
    return level.json();
}

/// Few enough turns that `longLevel` does not end.
constexpr int kTurns = 1000;

std::string longLevel() {
    constexpr int kMostAllowed = 9999;
    return plainLevel(kMostAllowed, {"ELEMENT_01", kMostAllowed});
}

/// From the swap to the board at rest, with every frame between and whatever boosters come up. The aim is 200 us.
void turnWithCascade(benchmark::State& state) {
    const bot::HeadlessRun run;
    bot::HeadlessMatch match(longLevel());
    bot::Bot player(bot::Strategy::Random, 1);
    match.settle();

    std::int64_t allocations = 0;
    const std::int64_t firstFrame = engine::frameCount();
    for (auto _ : state) {
        const bot::Move move = *player.chooseMove(match.board().grid, match.board().objective);
        const std::int64_t allocationsBefore = allocationCount();
        const auto begin = std::chrono::steady_clock::now();
        match.begin(move);
        match.settle();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        allocations += allocationCount() - allocationsBefore;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["frames"] = {static_cast<double>(engine::frameCount() - firstFrame),
                                benchmark::Counter::kAvgIterations};
}
BENCHMARK(turnWithCascade)->Iterations(kTurns)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// One pass that lets pieces fall into three gaps and spawns three more. The aim is no allocation.
void fillingPass(benchmark::State& state) {
    const bot::HeadlessRun run;
    bot::HeadlessMatch match(longLevel());
    Grid& grid = match.board().grid;
    match.settle();

    std::int64_t allocations = 0;
    for (auto _ : state) {
        for (int column = 3; column < 6; ++column) grid.DeleteElement(grid.getTopElement({6, column}));
        match.get<GridCompleteCommand>().Execute();
        const std::int64_t allocationsBefore = allocationCount();
        const auto begin = std::chrono::steady_clock::now();
        match.runFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        allocations += allocationCount() - allocationsBefore;
        match.settle();
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
BENCHMARK(fillingPass)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10'000);

/// A level of 25 moves from its file to its end, as the level builder plays it.
void greedyGame(benchmark::State& state) {
    const bot::HeadlessRun run;
    const std::string level = plainLevel(25, {"ELEMENT_01", 999});
    std::uint64_t seed = 0;
    for (auto _ : state) {
        bot::HeadlessMatch match(level, {.seed = ++seed});
        bot::Bot player(bot::Strategy::Greedy, seed);
        benchmark::DoNotOptimize(match.play(player));
    }
}
BENCHMARK(greedyGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillo

int main(int argc, char** argv) {
    return quillo::benchmarkMain(
        argc, argv,
        "What the rules cost without views: a turn with a cascade, a pass that fills the board, and a greedy game.");
}
