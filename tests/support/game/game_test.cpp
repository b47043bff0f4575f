/*
 * Runs script commands against a game that starts on first use and can be quit and started again
 * within one test. Settings, clock time and command history outlive each run, and the teardown
 * judges the log of all runs together.
 */
#include "support/game/game_test.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/settings.h"
#include "core/popups/popup_view.h"
#include "drive/script.h"
#include "engine/base/text.h"

namespace quillo {

GameTest::GameTest() {
    // Only the data folder is answered; other names read as empty, so the machine's own
    // environment cannot change a test.
    const auto environment = [this](std::string_view name) {
        return name == "QUILLO_DATA_DIR" ? dataFolder.path() : "";
    };
    options.game = {
        .settings = readSettings(packedContentFolder(), environment), .seed = 1, .resourceFolders = {files.path()}};
    options.game.settings.region = "US";
}

void GameTest::TearDown() {
    // Quitting comes first, so that problems logged during shutdown are checked too.
    quit();
    for (const std::string& problem : logged.problems) {
        const auto excuses = [&](const std::string& text) { return problem.find(text) != problem.npos; };
        if (std::ranges::none_of(excused, excuses)) ADD_FAILURE() << "The game logged: " << problem;
    }
    constexpr std::size_t kLongestShown = 4000;
    if (HasFailure() && history.size() < kLongestShown) {
        std::cout << "With seed " << options.game.seed << ", the script was:\n" << history;
    }
}

Driver& GameTest::driver() {
    return running ? *running : running.emplace(options);
}

void GameTest::run(const std::string& script) {
    for (const std::string_view line : engine::split(script, '\n')) {
        for (const std::string_view piece : engine::split(line, ';')) {
            const std::string command(engine::trim(piece));
            const auto answer = runScriptLine(driver(), command);
            if (!answer) continue;
            // Recorded before the answer is checked, so the printed script ends with the command
            // that failed.
            history += command + "\n";
            if (!answer->at("ok").get<bool>())
                throw DriverError(command + ": " + answer->at("error").get<std::string>());
        }
    }
}

void GameTest::quit() {
    if (!running) return;
    // The time must be read before the reset destroys the clock.
    options.now = running->clock.now();
    running.reset();
    history += "# quit\n";
}

void GameTest::closePopups() {
    constexpr int kMostPopups = 10;
    // Closing one popup may open another, so the stage is searched afresh each round. The limit
    // ends the loop when a popup refuses to close.
    for (int i = 0; i < kMostPopups; ++i) {
        driver().settle();
        const auto popups = engine::stage().findAll<PopupView>();
        if (popups.empty()) return;
        popups.back()->OnCancel();
    }
}

bool GameTest::canTap(const std::string& target) {
    return std::ranges::any_of(screen::buttons(), [&](const auto& button) { return button.answersTo(target); });
}

int GameTest::expectProblem(const std::string& text) {
    excused.push_back(text);
    return static_cast<int>(std::ranges::count_if(
        logged.problems, [&](const std::string& problem) { return problem.find(text) != problem.npos; }));
}

}  // namespace quillo
