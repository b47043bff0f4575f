/*
 * Drives the game in an on-screen window for benchmarks. The constructor prepares the folders and
 * the driver, an enter method brings up a scene, and drawing or idling then goes through the one
 * window.
 */
#include "support/session.h"

#include <fmt/format.h>

#include "app/settings.h"
#include "core/player/player.h"
#include "core/popups/popup_view.h"
#include "core/quillo_const.h"
#include "engine/base/log.h"
#include "engine/real_time.h"
#include "engine/scene/stage.h"
#include "platform/preferences.h"
#include "rooms/quillo_room_root.h"
#include "support/measure.h"

namespace quillo {
namespace {

constexpr int kLevelNumber = 900;

}  // namespace

Session::Session(const std::optional<TestLevel>& level, std::uint64_t seed) {
    engine::log::setLevel(engine::log::Level::Warning);
    // Goes to the folder that the driver gets as a resource folder below, under the number that
    // enterLevel starts.
    if (level) files.write(fmt::format("Data/Levels/{}.json", kLevelNumber), level->json());
    const auto environment = [this](std::string_view name) { return name == "QUILLO_DATA_DIR" ? data.path() : ""; };
    driver.emplace(Driver::Options{{.settings = readSettings(packedContentFolder(), environment),
                                    .seed = seed,
                                    .resourceFolders = {files.path()}}});
}

engine::Window& Session::window() {
    if (!onScreen) onScreen.emplace("Quillo", Driver::Options{}.windowSize, engine::Window::Kind::OnScreen);
    return *onScreen;
}

void Session::enterRoom(int finishedRooms) {
    platform::prefs().setInt(Player::LAST_COMPLETE_ROOM, finishedRooms);
    // The room in progress follows the finished ones but stops at the last: 3 finished gives 4,
    // and ROOMCOUNT finished stays at ROOMCOUNT.
    platform::prefs().setInt(Player::PLAYER_PREFS_ROOM, std::min(finishedRooms + 1, QuilloConst::ROOMCOUNT));
    platform::prefs().setInt("LastPlayedLevelNumber", kLevelNumber);
    platform::prefs().setInt("HasRateUSShowed", 1);
    driver->start(QuilloRoomRoot::SCENE);
    closePopups();
}

void Session::enterLevel() {
    driver->startMatch(kLevelNumber);
    driver->settle();
    driver->wait(1);
}

void Session::closePopups() {
    const auto settle = [this] {
        driver->wait(2);
        driver->settle();
    };
    // Closing one popup may bring up another, so the search repeats after each settling until it
    // finds none.
    for (settle(); PopupView* popup = engine::stage().find<PopupView>(); settle()) popup->OnCancel();
}

void Session::draw() {
    window().pollEvents();
    window().present();
    finishDrawing();
}

double Session::idleLoad(double seconds) {
    // Opens the window and draws what is pending, so that neither counts as idle load.
    draw();
    engine::Engine& runner = engine::Engine::current();
    const double end = engine::time() + seconds;
    const engine::Object owner;
    runner.frameBegan.subscribe(owner, [&] {
        // Passes real frame time on to the driver's clock, since the real-time loop runs the
        // frames here.
        driver->clock.advance(std::chrono::duration<double>(engine::deltaTime()));
        runner.quitRequested = engine::time() >= end;
    });
    const double start = processorMilliseconds();
    const double elapsed = millisecondsOf([this] { engine::runInRealTime(window()); });
    runner.quitRequested = false;
    // For example, 100 ms of processor time within 2000 ms gives 5 percent.
    return 100 * (processorMilliseconds() - start) / elapsed;
}

}  // namespace quillo
