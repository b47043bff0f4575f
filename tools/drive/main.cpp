/*
 * Reads commands from standard input, runs them one by one on a single driver, and writes the
 * answers as JSON, one to a line. The arguments are checked and turned into driver options before
 * the game is built, so a bad time or size ends the program before any command is read.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

#include "app/settings.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/base/temp_folder.h"
#include "platform/calendar.h"

namespace quillo {
namespace {

// An empty data folder means a temporary one, and an empty time leaves the driver's default start.
struct Arguments {
    std::string dataDir;
    std::uint64_t seed = 1;
    std::string now;
    std::vector<std::string> resources;
    std::string size = "1280x720";
};

Driver::Options toOptions(const Arguments& arguments) {
    // The inner values are given by position, so they must keep the order of the members in
    // Game::Options.
    Driver::Options options{.game = {readSettings(packedContentFolder()), arguments.seed, arguments.resources}};
    options.game.settings.dataDir = arguments.dataDir;
    if (!arguments.now.empty()) {
        const auto now = platform::parseIsoTime(arguments.now);
        if (!now) throw DriverError("--now takes a time such as 2026-03-05T12:00:00Z");
        options.now = *now;
    }
    constexpr int kLargestSide = 8192;
    int width = 0;
    int height = 0;
    char cross = 0;
    std::istringstream size(arguments.size);
    // Reading the height must use up the text: "1280x720" passes, while "1280x720px" leaves
    // characters behind and is refused. The limits are those of Driver::resize.
    if (!(size >> width >> cross >> height) || cross != 'x' || !size.eof() || std::min(width, height) < 1 ||
        std::max(width, height) > kLargestSide) {
        throw DriverError("--size takes a size such as 1280x720");
    }
    options.windowSize = Vec2(width, height);
    return options;
}

bool runScript(Arguments arguments) {
    // Declared before the driver, so that a temporary folder outlives the game that uses it. It is
    // created only when no folder was given.
    std::optional<engine::TempFolder> temporary;
    if (arguments.dataDir.empty()) arguments.dataDir = temporary.emplace().path();
    Driver driver(toOptions(arguments));
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        const auto answer = runScriptLine(driver, line);
        if (!answer) continue;
        // A failed command does not stop the script; it only makes the exit status 1 at the end.
        allOk &= answer->at("ok").get<bool>();
        // Text that is not valid UTF-8 is replaced rather than thrown on. The flush lets a program
        // at the other end read each answer before it sends the next command.
        std::cout << answer->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    }
    driver.finishRequests();
    return allOk;
}

}  // namespace
}  // namespace quillo

int main(int argc, char** argv) try {
    quillo::Arguments arguments;
    CLI::App app("Plays Quillo on a virtual clock, by the commands on standard input. See docs/driver.md.");
    app.add_option("--data-dir", arguments.dataDir, "Preferences and bundle cache (default: a temporary folder)");
    app.add_option("--seed", arguments.seed, "Seed of the game's random generator");
    app.add_option("--now", arguments.now, "The wall clock at the start, as 2026-03-05T12:00:00Z");
    app.add_option("--resources", arguments.resources, "Files that win over the built ones")
        ->check(CLI::ExistingDirectory);
    app.add_option("--size", arguments.size, "Window size, as 1280x720");
    CLI11_PARSE(app, argc, argv);
    return quillo::runScript(arguments) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "quillo-drive: " << error.what() << '\n';
    return 1;
}
