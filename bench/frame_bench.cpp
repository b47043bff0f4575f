// What a frame costs the engine itself.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/batcher.h"
#include "engine/render/painter.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "support/allocations.h"
#include "support/benchmark_main.h"

namespace quillo {
namespace {

// Measures one engine step followed by painting and batching, on a grid of equal sprites under one
// canvas. The runner must exist first, since the stage, resources and camera are reached through
// global functions. One frame lambda serves both the warm-up and the timed loop, so the two do the
// same work.
constexpr int kNodes = 2000;
constexpr int kColumns = 50;

/// Updates and batches 2,000 sprites, of which the first `range(0)` move. The aim is 0.5 ms with 300 moving, and no
/// allocation with none.
void updateAndBatch(benchmark::State& state) {
    engine::Engine runner({engine::buildFolder() + "/resources"}, 1);
    engine::Node& canvas = engine::stage().root().createChild("Canvas");
    canvas.add<engine::Canvas>();
    for (int i = 0; i < kNodes; ++i) {
        engine::Node& node = canvas.createChild("Sprite");
        node.add<engine::Image>().setSprite(engine::resources().sprite("ui/icon-coin"));
        node.setSize({48, 32});
        // Columns run from -25 to 24 and rows from -20 to 19, in units of the node's size, which
        // therefore has to be set first. Sprite 0 lands at (-1200, -640).
        node.setLocalPosition(Vec2(i % kColumns - kColumns / 2, i / kColumns - 20) * node.size());
        if (i < state.range(0)) tween::moveLocal(node, -node.localPosition(), 1).loops(-1);
    }

    engine::Painter painter;
    engine::Batcher batcher;
    const auto frame = [&] {
        runner.step(1.0f / 60);
        benchmark::DoNotOptimize(batcher.gather(painter.paint(), {Vec2(0), engine::camera().screenSize}).data());
    };
    // One frame outside the loop, so that what is allocated only the first time is not counted.
    frame();
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = allocationCount();
        frame();
        allocations += allocationCount() - before;
    }
    // A sum over all iterations, not an average: a single allocation in any timed frame shows up
    // here.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(updateAndBatch)->ArgName("moving")->Arg(300)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillo

int main(int argc, char** argv) {
    return quillo::benchmarkMain(
        argc, argv,
        "What a frame costs the engine itself: updating and batching a scene, with 300 moving nodes and with none.");
}
