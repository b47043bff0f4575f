/*
 * Checks levels, builds them from a kit, or charts earlier results, as the subcommand asks.
 * Checking and building both take their list from Options::names and hand it to runInWorkers,
 * whose outcomes come back in the order of the names. The table of a check goes to stdout and
 * faults go to stderr, so the table can be redirected by itself. The exit status tells scripts
 * whether everything succeeded.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <thread>

#include "core/quillo_const.h"
#include "levels/difficulty_chart.h"
#include "levels/kit.h"
#include "levels/level_builder.h"
#include "levels/level_check.h"
#include "levels/text_file.h"
#include "levels/workers.h"

using namespace quillo;
using namespace quillo::leveltool;

namespace {

struct Options {
    std::string levels = "assets/Data/Levels";
    std::string kit = "tools/levels/kit";
    std::pair<int, int> range{1, QuilloConst::LEVELCOUNT};
    int games = 60;
    std::uint64_t seed = 1;
    // hardware_concurrency may return 0 when it cannot tell, and with no jobs runInWorkers would
    // start nothing to wait for.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool randomBot = false;
    std::vector<std::string> chartFiles;

    std::string pathOf(const std::string& name) const { return fmt::format("{}/{}.json", levels, name); }

    /// Each number of the range, followed by those of its test groups' versions that exist.
    std::vector<std::string> names(const std::function<bool(const std::string&)>& exists) const {
        // A reversed range would otherwise give an empty list, which both check and build count as
        // success.
        if (range.first > range.second) throw std::runtime_error("FROM is greater than TO");
        std::vector<std::string> found;
        for (int number = range.first; number <= range.second; ++number) {
            // The number is listed without asking whether it exists, so that check reports a
            // missing file as a failure. For 7 to 8, where of the versions just 7T exists, the
            // names are 7, 7T and 8.
            found.push_back(std::to_string(number));
            for (const char* group : {"R", "T"}) {
                if (const std::string name = std::to_string(number) + group; exists(name)) found.push_back(name);
            }
        }
        return found;
    }
};

bool check(const Options& options) {
    const auto names = options.names([&](const auto& name) { return std::filesystem::exists(options.pathOf(name)); });
    const auto outcomes = runInWorkers(names, options.jobs, [&](const std::string& name) {
        const LevelCheck result(name, readTextFile(options.pathOf(name)), options.games, options.seed,
                                options.randomBot ? bot::Strategy::Random : bot::Strategy::Greedy);
        // An outcome carries a single string, so the row goes on its first line and the faults
        // after it. For a sound level nothing follows the line break.
        return fmt::format("{}\n{}", result.csvRow, fmt::join(result.faults, "; "));
    });

    bool allSound = true;
    fmt::print("{}\n", LevelCheck::kCsvHeader);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& [succeeded, text] = outcomes[i];
        // A failed worker's text holds no row: all of it is the error message.
        const std::string faults = succeeded ? text.substr(text.find('\n') + 1) : text;
        // A failed level still gets a row, made of zeros, so that the table has one for each name.
        fmt::print("{}\n", succeeded ? text.substr(0, text.find('\n')) : names[i] + ",0,0,0,0.0");
        if (!faults.empty()) fmt::print(stderr, "level {}: {}\n", names[i], faults);
        allSound &= succeeded && faults.empty();
    }
    return allSound;
}

bool build(const Options& options) {
    // The kit and the builder are made before any worker is forked, so each worker starts from the
    // same state, whatever the number of jobs.
    const Kit kit(options.kit);
    const LevelBuilder builder(kit, options.seed);
    // A version counts as existing when the kit has it drawn, since its level file may not have
    // been written yet.
    const auto names = options.names([&](const auto& name) { return kit.drawn.contains(name); });
    std::filesystem::create_directories(options.levels);
    const auto outcomes = runInWorkers(names, options.jobs, [&](const std::string& name) {
        writeTextFile(options.pathOf(name), builder.build(name).json());
        return std::string();
    });

    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!outcomes[i].succeeded) fmt::print(stderr, "level {}: {}\n", names[i], outcomes[i].text);
    }
    return std::ranges::all_of(outcomes, &Outcome::succeeded);
}

}  // namespace

// The try block spans the whole function, so a bad range or an unreadable file ends in one message
// and a failing status.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Checks and builds the levels. See docs/levels.md.");
    // Required by hand after parsing, so that a stray option before the subcommand is named as such.
    app.require_subcommand(0, 1);
    CLI::App* checking = app.add_subcommand("check", "Check the content rules, let the bot play, and print a table");
    CLI::App* building = app.add_subcommand("build", "Write level files from the kit");
    CLI::App* charting = app.add_subcommand("chart", "Draw the win rates in two tables from check");
    for (CLI::App* command : {checking, building}) {
        // Both commands bind the same fields, which works because at most one subcommand is
        // accepted.
        command->add_option("range", options.range, "The first and the last level; all if left out")
            ->type_name("FROM TO");
        command->add_option("--seed", options.seed, "Decides every random choice")->capture_default_str();
        command->add_option("--jobs", options.jobs, "Levels at a time")->check(CLI::PositiveNumber);
        command->add_option("--levels", options.levels, "The folder of level files")->capture_default_str();
    }
    checking->add_option("--games", options.games, "Games on each level")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    checking->add_flag("--random", options.randomBot, "Play any legal turn; a level need not be won");
    building->add_option("--kit", options.kit, "The folder of shapes and drawn levels")->capture_default_str();
    // Exactly three files are demanded here, which the indices used for the chart rely on.
    charting->add_option("files", options.chartFiles, "GREEDY.csv RANDOM.csv PICTURE.png")->expected(3)->required();
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty()) return app.exit(CLI::RequiredError("A subcommand"));

    if (*charting) {
        drawDifficultyChart(options.chartFiles[0], options.chartFiles[1], options.chartFiles[2]);
        return EXIT_SUCCESS;
    }
    return (*checking ? check(options) : build(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "quillo-levels: {}\n", error.what());
    return EXIT_FAILURE;
}
