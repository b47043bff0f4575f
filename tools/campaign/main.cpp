// Plays the whole game by taps, from an empty save to the end of the levels, and reports how it went.

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <cstdio>

#include "app/settings.h"
#include "core/quillo_const.h"
#include "drive/driver.h"
#include "drive/playthrough.h"
#include "engine/base/log.h"
#include "engine/base/temp_folder.h"

namespace quillo {
namespace {

constexpr int kLevelsBetweenReports = 50;

bool playCampaign() {
    // Static, so that the listener can count without a capture and the counter lasts as long as
    // the listener may be called.
    static int problems = 0;
    engine::log::setLevel(engine::log::Level::Warning);
    engine::log::setListener(
        [](engine::log::Level level, std::string_view) { problems += level >= engine::log::Level::Warning; });

    // Declared before the driver, so that the folder outlives the game that keeps its save there.
    const engine::TempFolder save;
    // Any variable but the data folder reads as empty, so the caller's environment cannot change
    // the run.
    const auto environment = [&](std::string_view name) { return name == "QUILLO_DATA_DIR" ? save.path() : ""; };
    Driver driver({.game = {.settings = readSettings(packedContentFolder(), environment), .seed = 1}});
    driver.start();
    driver.settle();

    Playthrough player(driver);
    for (int reported = 0; !player.sawTheEnd();) {
        player.step();
        // The next mark is counted from the level last reported, not from a multiple of 50: after
        // a report at level 52, the next comes at 102 or later.
        if (Playthrough::nextLevel() < reported + kLevelsBetweenReports) continue;
        reported = Playthrough::nextLevel();
        fmt::print("level {}: {} games, {} items, {} rooms\n", reported, player.gamesPlayed, player.itemsBought,
                   player.roomsFinished.size());
        // Output to a pipe or a file is buffered, and without this the progress would show late.
        std::fflush(stdout);
    }
    fmt::print(
        "The end, before level {}, after {} games.\nRooms finished, and before which level: {}\nPopups: {}\nWarnings "
        "and errors: {}\n",
        Playthrough::nextLevel(), player.gamesPlayed, player.roomsFinished, player.popupsSeen, problems);
    // Reaching the last level is not enough: a single warning fails the run, and so does a last
    // room left unfinished.
    return problems == 0 && Playthrough::nextLevel() == QuilloConst::LEVELCOUNT &&
           player.roomsFinished.contains(std::to_string(QuilloConst::ROOMCOUNT));
}

}  // namespace
}  // namespace quillo

int main(int argc, char** argv) try {
    CLI::App app(
        "Plays the whole game by taps, from an empty save to the end of the levels (about a quarter of an "
        "hour), and reports how it went. It takes no arguments.");
    CLI11_PARSE(app, argc, argv);
    return quillo::playCampaign() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillo-campaign: {}\n", error.what());
    return 1;
}
