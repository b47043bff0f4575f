// What it costs to open a room from the bundle cache.

#include <benchmark/benchmark.h>

#include "app/settings.h"
#include "core/player/player.h"
#include "drive/driver.h"
#include "engine/base/log.h"
#include "engine/base/temp_folder.h"
#include "engine/render/window.h"
#include "platform/preferences.h"
#include "rooms/quillo_room_root.h"
#include "support/floor.h"

namespace quillo {
namespace {

/// The room scene of a player who has finished every room, and is too new to be offered any gift.
class FinishedRooms {
public:
    FinishedRooms() {
        engine::log::setLevel(engine::log::Level::Warning);
        const auto environment = [this](std::string_view name) { return name == "QUILLO_DATA_DIR" ? data.path() : ""; };
        driver.emplace(Driver::Options{{.settings = readSettings(packedContentFolder(), environment)}});
        platform::prefs().setInt(Player::LAST_COMPLETE_ROOM, 34);
        platform::prefs().setInt("LastPlayedLevelNumber", 3);
        driver->start(QuilloRoomRoot::SCENE);
        driver->settle();
        draw();
    }

    void open(int room) {
        QuilloRoomRoot::instance->LoadRoom(room, true);
        while (QuilloRoomRoot::instance->IsRoomLoading()) driver->frames();
        draw();
    }

    void draw() {
        driver->window().present();
        finishDrawing();
    }

    Driver* operator->() { return &*driver; }

private:
    engine::TempFolder data;
    std::optional<Driver> driver;
};

/// From the request to the first drawn frame. The aim is 300 ms.
void openRoom(benchmark::State& state) {
    FinishedRooms game;
    const int room = static_cast<int>(state.range());
    game.open(room);
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.open(room == 1 ? 2 : 1);
        game->settle();
        state.ResumeTiming();
        game.open(room);
    }
}
BENCHMARK(openRoom)->Arg(1)->Arg(4)->Arg(13)->Arg(34)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillo

BENCHMARK_MAIN();
