// The whole game against its limits, one topic a run. It needs a display: bench/run provides one.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>
#include <numeric>

#include "core/loading/loading_view.h"
#include "core/player/player.h"
#include "core/quillo_const.h"
#include "drive/match_scene.h"
#include "engine/audio/mixer.h"
#include "engine/render/layer_cache.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "rooms/decor/quillo_room_stuff_selector_view.h"
#include "rooms/quillo_room_root.h"
#include "support/measure.h"
#include "support/programs.h"
#include "support/session.h"

namespace quillo {
namespace {

// Runs one topic chosen on the command line and turns its measurements into a table of figures. A
// topic function brings a Session to the screen in question and then calls the shared helpers:
// drawnFrame for the time of a frame, changeOfScreen for a transition, UpdateTimes for the
// processor time of updates. The helpers read the current engine, stage and camera, so the Session
// has to be alive and in place before they are called. main prints the figures that come back and
// derives the exit status from them.
constexpr double kLaunchTimesTheFloor = 1.3;
constexpr double kFrameTimesTheFloor = 1.3;
constexpr double kChangeOfScreenMilliseconds = 300;
/// From the room to a level, and back.
constexpr double kRoundTripMilliseconds = 150;
constexpr double kUpdateMilliseconds = 1;

/// One line of the table.
struct Figure {
    std::string what;
    double value;
    std::string unit;
    // A figure without a limit is shown for information and cannot fail the run.
    std::optional<double> limit;
    std::optional<double> floor;

    // A value equal to its limit still passes.
    bool missed() const { return limit && value > *limit; }
};
using Figures = std::vector<Figure>;

/// Notes the processor time of each frame for as long as it lives: the update, and all of drawing it whole but OpenGL.
class UpdateTimes final : engine::Object {
public:
    UpdateTimes() {
        // Runs before the subscriptions, so its time is not noted, but its draw calls do count.
        // That lets boards() read the draw calls of a resting board from a temporary object,
        // without running a frame.
        batch();  // the screen has been seen before
        engine::Engine::current().frameBegan.subscribe(*this, [this] { start = processorMilliseconds(); });
        engine::Engine::current().frameEnded.subscribe(*this, [this] {
            // Has to come before the clock is read, so that painting, comparing and batching are
            // part of the frame's time.
            batch();
            milliseconds.push_back(processorMilliseconds() - start);
        });
    }

    std::vector<double> milliseconds;
    std::size_t mostDrawCalls = 0;

private:
    void batch() {
        const engine::DrawList& list = painter.paint();
        changes.compare(list, engine::camera().screenSize);
        mostDrawCalls = std::max(mostDrawCalls, batcher.gather(list, {Vec2(0), engine::camera().screenSize}).size());
    }

    engine::Painter painter;
    engine::ChangeTracker changes;
    engine::Batcher batcher;
    double start = 0;
};

/// The pixels of all the shapes of a frame, seen or not: what picks the busiest screen.
double listedPixels() {
    engine::Painter painter;
    double pixels = 0;
    // Overlapping shapes each count in full, and so do parts beyond the screen's edge.
    for (const auto& shape : painter.paint().shapes()) pixels += shape.bounds.width() * shape.bounds.height();
    return pixels;
}

/// How many pixels a whole frame paints, which is what its time depends on: with its cached layers as the window draws
/// them once they have stayed the same, or with all that they hold.
double paintedPixels(bool cached) {
    engine::Painter painter;
    engine::LayerCache layers;
    engine::Batcher batcher;
    const engine::Rect screen{Vec2(0), engine::camera().screenSize};
    const engine::DrawList* list = &painter.paint();
    if (cached) {
        // The first call only shows the list to the cache. The second finds the same list again,
        // which is when the layers count as unchanged, so its result is the one to measure.
        layers.prepare(*list, screen.max);
        list = &layers.prepare(*list, screen.max);
    }
    double pixels = 0;
    for (const auto& batch : batcher.gather(*list, screen)) {
        // Each rectangle is clipped to the screen: one 100 pixels wide with 40 of them outside
        // counts as 60 wide. Rectangles that cover each other are added up, since every layer of
        // them is painted.
        for (const engine::Rect& bounds : batch.bounds)
            pixels += bounds.intersection(screen).width() * bounds.intersection(screen).height();
    }
    return pixels;
}

/// In turns with the floor, so that both see much the same load: the medians of the turns.
Figures drawnFrame(const std::string& what, Session& game) {
    // Five turns share 200 frames, so each times 40. A turn yields the median of its frames, and
    // the figure is the median of the five turns.
    constexpr int kTurns = 5;
    constexpr int kFramesInAll = 200;
    constexpr double kMillion = 1e6;
    std::vector<double> elapsed, processor, floorElapsed, floorProcessor;
    Floor floor;
    for (int turn = 0; turn < kTurns; ++turn) {
        floor = measureFloor();
        floorElapsed.push_back(floor.frame.elapsed);
        floorProcessor.push_back(floor.frame.processor);
        // The turns share the frames of one run, so that the game is no further on afterwards.
        const FrameTime frame = timeFrames(
            [&] {
                game->frames();
                // Without this, a frame in which little changed could cost less than a whole one,
                // and the label promises frames drawn whole.
                game.window().invalidate();
                game.draw();
            },
            kFramesInAll / kTurns);
        elapsed.push_back(frame.elapsed);
        processor.push_back(frame.processor);
    }
    // The limit moves with the floor: a floor of 4 ms allows 1.3 * 4 = 5.2 ms. Processor time and
    // pixels carry a floor for comparison but no limit.
    return {{what + ", drawn whole", median(elapsed), "ms", kFrameTimesTheFloor * median(floorElapsed),
             median(floorElapsed)},
            {"  the same in processor time", median(processor), "ms", std::nullopt, median(floorProcessor)},
            {"  millions of pixels painted", paintedPixels(true) / kMillion, "", std::nullopt, floor.pixels / kMillion},
            {"  the same, its cached layers drawn whole", paintedPixels(false) / kMillion, ""}};
}

/// From `begin` until the screen is at rest: every update, and a drawn frame each time that another screen comes up.
/// The frames of the fades between them are not drawn, since those last as long as they are meant to.
double changeOfScreen(Session& game, const std::function<void()>& begin) {
    // A change of scene or the loading view appearing or vanishing both count as another screen.
    const auto screen = [] { return std::pair(engine::stage().sceneName(), LoadingView::IsVisible()); };
    const engine::Object owner;
    // `shown` starts as the screen before `begin` runs and is replaced after every frame, so a
    // drawing happens just on the frames where the pair differs from the previous one. The
    // subscription belongs to `owner`, which ends with this function, as do the locals that the
    // callback refers to.
    engine::Engine::current().frameEnded.subscribe(owner, [&, shown = screen()]() mutable {
        if (std::exchange(shown, screen()) != screen()) game.draw();
    });
    return millisecondsOf([&] {
        begin();
        game->settle();
        // The settled screen is drawn inside the timed work, so the result reaches to its finished
        // picture.
        game.draw();
    });
}

/// 11 by 9, with two of a booster side by side in the middle.
TestLevel fullBoard(const std::string& booster) {
    const std::string half = fmt::format("{0} / {0} / {0} / {0}", ". . . . . . . . . . .");
    // Four rows, the booster row and four more make nine. The boosters follow five plain cells, so
    // they stand in row 4, columns 5 and 6, counted from 0; kFirstBooster in boards() relies on
    // this.
    return {.board = fmt::format("{0} / . . . . . {1} {1} . . . . / {0}", half, booster),
            .moves = 25,
            .goals = {{"ELEMENT_01", 999}, {"ELEMENT_06", 999}},
            .colors = "1,2,4,5,6"};
}

Figures launch() {
    constexpr int kLaunches = 15;
    std::vector<double> game, floor;
    // Floor and game launch in alternation, so that a change in the machine's load touches both.
    // The median of 15 is the eighth in order, which a few slow launches do not move.
    for (int i = 0; i < kLaunches; ++i) {
        floor.push_back(millisecondsToFirstFrame("floor"));
        game.push_back(millisecondsToFirstFrame("quillo"));
    }
    return {{"launch to the splash's first frame", median(game), "ms", kLaunchTimesTheFloor * median(floor),
             median(floor)}};
}

Figures trips() {
    constexpr int kTrips = 200;
    constexpr int kRoomsBeforeALargeBundle = 8;
    constexpr double kMemoryAboveFloor = 80;
    constexpr double kGrowthPercent = 2;
    const Floor floor = measureFloor();
    Session game(fullBoard("o"));
    engine::mixer().openDevice();
    game.enterRoom(kRoomsBeforeALargeBundle);
    const auto tap = [&](const char* button) {
        game->tap(button);
        game->wait(1);
        game.draw();
    };
    // Opens and closes the room list once before the first memory reading, so that what it loads
    // belongs to the baseline and not to the growth.
    tap("ShowRoomList");
    game.closePopups();

    std::vector<double> there, back, memory, heap;
    // Runs 201 times: the first trip gives the baseline, and the 200 after it are the ones whose
    // growth is reported.
    for (int trip = 0; trip <= kTrips; ++trip) {
        // Refilled on each trip, so that no trip starts short of lives because of those before it.
        engine::stage().find<QuilloRoomRoot>()->player->SetLives(Player::kMaxLives);
        tap("OnLevelPlayClick");
        there.push_back(changeOfScreen(game, [&] { game->tap("OnPlay"); }));
        game->play(bot::Strategy::Greedy, 1);
        tap("OnSettingsClicked");
        tap("Home");
        // Only the last tap is timed; opening the settings and the question before it happens
        // outside the measurement.
        back.push_back(changeOfScreen(game, [&] { game->tap("OnQuit"); }));
        game.closePopups();
        game.draw();
        // Read after the popups are closed and the room is drawn, so that every trip is compared
        // in the same state.
        memory.push_back(residentMemory());
        heap.push_back(heapInUse());
    }
    // Growth compares the last reading with the first: from 200 to 203 MiB is 1.5 %, within the 2
    // % allowed. The heap's figures have no limit; they help to tell whether growth in resident
    // memory comes from blocks still held.
    return {{"room to level, the first time", there.front(), "ms", kRoundTripMilliseconds},
            {"room to level, median", median(there), "ms", kRoundTripMilliseconds},
            {"level to room, the first time", back.front(), "ms", kRoundTripMilliseconds},
            {"level to room, median", median(back), "ms", kRoundTripMilliseconds},
            {"memory at its peak", peakMemory(), "MiB", floor.memory + kMemoryAboveFloor, floor.memory},
            {"memory after one round trip", memory.front(), "MiB"},
            {fmt::format("memory's growth in {} more", kTrips), 100 * (memory.back() / memory.front() - 1), "%",
             kGrowthPercent},
            {"of that, held on the heap", heap.front(), "MiB"},
            {"the heap's growth in the same", 100 * (heap.back() / heap.front() - 1), "%"}};
}

Figures rooms() {
    Session game;
    game.enterRoom(QuilloConst::ROOMCOUNT);
    game.draw();
    const auto open = [&](int room) {
        return changeOfScreen(game, [&] { engine::stage().find<QuilloRoomRoot>()->LoadRoom(room, true); });
    };
    for (int room = 1; room <= QuilloConst::ROOMCOUNT; ++room) open(room);  // fills the cache

    std::vector<double> openings;
    // Ordered by pixels, so the last entry is the busiest room. If two rooms list the same number,
    // the later one replaces the earlier.
    std::map<double, int> roomsByPixels;
    for (int room = 1; room <= QuilloConst::ROOMCOUNT; ++room) {
        openings.push_back(open(room));
        roomsByPixels[listedPixels()] = room;
    }
    const int busiest = roomsByPixels.rbegin()->second;
    // The loop above ends in the last room, so the busiest has to be opened again before it is
    // measured.
    open(busiest);
    Figures figures = drawnFrame(fmt::format("the busiest room ({})", busiest), game);

    // Created after drawnFrame, so that the frames timed there are not among these.
    const UpdateTimes updates;
    game->wait(5);
    game->tap("ShowRoomList");
    game->wait(5);
    // The 99th percentile passes over the worst frames: of 600, the six slowest lie above it. The
    // 100th is the maximum, so a single slow opening can miss the limit.
    figures.insert(figures.end(), {{"room and room list: update and batching, p99",
                                    percentile(updates.milliseconds, 99), "ms", kUpdateMilliseconds},
                                   {"a room opens from the cache, slowest", percentile(openings, 100), "ms",
                                    kChangeOfScreenMilliseconds}});
    return figures;
}

Figures boards() {
    constexpr int kRandomBoards = 300;
    constexpr int kCascades = 20;
    constexpr int kMostDrawCalls = 30;
    constexpr double kUndrawnMilliseconds = 2;  // 500 times real time
    constexpr CellRC kFirstBooster{4, 5};

    std::size_t drawCalls = 0;
    std::map<double, int> seedsByPixels;
    for (int seed = 1; seed <= kRandomBoards; ++seed) {
        Session game(randomLevel(seed));
        game.enterLevel();
        // The temporary batches the board once as it stands and is gone before the next session
        // starts.
        drawCalls = std::max(drawCalls, UpdateTimes().mostDrawCalls);
        seedsByPixels[listedPixels()] = seed;
    }

    std::vector<double> cascades;
    for (int seed = 1; seed <= kCascades; ++seed) {
        Session game(fullBoard("r"), seed);
        game.enterLevel();
        // Starts once the level has been entered, so the frames noted are those of the swap and
        // the cascade after it.
        const UpdateTimes updates;
        game->swap(kFirstBooster, kFirstBooster.right());
        game->settle();
        // Frames of all 20 cascades go into one pool, so the percentile is taken over every frame
        // and not per cascade.
        cascades.insert(cascades.end(), updates.milliseconds.begin(), updates.milliseconds.end());
        drawCalls = std::max(drawCalls, updates.mostDrawCalls);
    }

    // Only the seed was kept, so the board is built anew; this relies on randomLevel giving the
    // same level for the same seed.
    Session game(randomLevel(seedsByPixels.rbegin()->second));
    game.enterLevel();
    Figures figures = drawnFrame(fmt::format("the busiest of {} boards", kRandomBoards), game);
    const double start = engine::time();
    const double undrawn = millisecondsOf([&] { game->play(); }) / (engine::time() - start);
    figures.insert(figures.end(),
                   {{"most draw calls of a board with its HUD", static_cast<double>(drawCalls), "", kMostDrawCalls},
                    {"heaviest cascade: update and batching, p99", percentile(cascades, 99), "ms", kUpdateMilliseconds},
                    {"a second of play, not drawn", undrawn, "ms", kUndrawnMilliseconds}});
    return figures;
}

Figures still() {
    constexpr double kSeconds = 5;
    constexpr double kStillPercent = 2;
    // Each state gets a session of its own, so that nothing set in motion for one adds to the load
    // of the next.
    const auto load = [](const std::function<void(Session&)>& enter) {
        Session game(fullBoard("."));
        engine::mixer().openDevice();
        enter(game);
        return game.idleLoad(kSeconds);
    };
    const auto splash = [](Session& game) {
        game->start();
        game->wait(2);
        game->tap("Accept");
        game->wait(10);
    };
    const auto furnished = [](Session& game) { game.enterRoom(QuilloConst::ROOMCOUNT); };
    // Until the star item is bought its marker bobs, and the room is not still.
    const auto withoutMarker = [&](Session& game) {
        furnished(game);
        // Searches again after each removal, with the game running on in between, and ends only
        // when no marker is found.
        while (auto* marker = engine::stage().find<QuilloRoomStuffSelectorView>()) {
            marker->node().destroy();
            game->wait(0.1f);
        }
    };
    const auto hinting = [](Session& game) {
        game.enterLevel();
        // Long enough for the idle hint to appear, which the still board above is measured
        // without.
        game->wait(10);
    };
    // The first three must stay under 2 % of a core. The animated ones have something to move, so
    // their load is shown without a limit.
    return {
        {"still: the splash", load(splash), "% of a core", kStillPercent},
        {"still: a furnished room", load(withoutMarker), "% of a core", kStillPercent},
        {"still: a board", load(&Session::enterLevel), "% of a core", kStillPercent},
        {"animated: a furnished room's star marker", load(furnished), "% of a core"},
        {"animated: a room with its markers bobbing", load([](Session& game) { game.enterRoom(1); }), "% of a core"},
        {"animated: a board showing its hint", load(hinting), "% of a core"}};
}

Figures bake() {
    constexpr double kLimitSeconds = 180;
    // What players download: no set that a slow line cannot bring, and half of the 111 MB that the sets once held.
    constexpr double kLargestSetMegabytes = 5, kAllSetsMegabytes = 55.5;
    const CleanBake baked = bakeFromNothing();
    // Decimal megabytes of 1,000,000 bytes, unlike the MiB of the memory figures.
    const auto megabytes = [](std::uintmax_t bytes) { return double(bytes) / 1e6; };
    // The largest set is taken with std::ranges::max, which needs at least one bundle in the
    // result.
    return {{"a clean bake of all assets", baked.seconds, "s", kLimitSeconds},
            {"the room sets, all together", megabytes(std::reduce(baked.bundles.begin(), baked.bundles.end())), "MB",
             kAllSetsMegabytes},
            {"the largest room set", megabytes(std::ranges::max(baked.bundles)), "MB", kLargestSetMegabytes}};
}

void print(const Figure& figure) {
    const auto column = [](const char* name, std::optional<double> number) {
        // A missing number gives an empty text, which print pads to the same 12 characters as
        // "floor" with its number, so the columns stay aligned.
        return number ? fmt::format("{} {:6.1f}", name, *number) : "";
    };
    // Rounding is for display only: 1.004 against a limit of 1 prints as 1.00 and is still MISSED.
    fmt::print("{:46} {:7.2f} {:11}  {:12}  {:12}  {}\n", figure.what, figure.value, figure.unit,
               column("floor", figure.floor), column("limit", figure.limit), figure.missed() ? "MISSED" : "");
}

}  // namespace
}  // namespace quillo

int main(int argc, char** argv) try {
    using namespace quillo;
    const std::map<std::string, Figures (*)()> topics{{"launch", launch}, {"trips", trips}, {"rooms", rooms},
                                                      {"boards", boards}, {"still", still}, {"bake", bake}};
    std::string topic;
    CLI::App app(
        "Measures one topic of the game and prints each figure beside its floor and its limit; the exit status "
        "is 1 if one misses its limit. bench/run runs them all, with a display and a sound device of their own.");
    // Required by hand after parsing, so that a stray option is named as such.
    app.add_option("TOPIC", topic, "What to measure")->check(CLI::IsMember(topics));
    CLI11_PARSE(app, argc, argv);
    if (topic.empty()) return app.exit(CLI::RequiredError("TOPIC"));
    const Figures figures = topics.at(topic)();
    // All figures are printed before the status is decided, so one miss does not hide the others.
    std::ranges::for_each(figures, print);
    return std::ranges::any_of(figures, &Figure::missed) ? 1 : 0;
} catch (const std::exception& error) {
    // Reached before any figure is printed if a topic throws. The status is 1 here too, so the
    // message on stderr tells an error from a missed limit.
    fmt::print(stderr, "game_bench: {}\n", error.what());
    return 1;
}
