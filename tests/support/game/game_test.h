#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/inject/context.h"
#include "support/engine/engine_test.h"

namespace quillo {

/// The whole game under the driver, on a data folder of its own and with no service set. A test fails if the game logs
/// a warning or an error that it has not asked for.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Made on first use, so a test may change `options` and write `files` before that.
    Driver& driver();
    /// Runs driver commands, one a line or parted by ";". One that fails ends the test.
    void run(const std::string& script);
    /// Quits. The next command meets a new run, not yet started, with the same save and wall clock.
    void quit();
    /// Closes every popup that can be cancelled, and settles.
    void closePopups();
    /// Whether a tap would reach a button with this name, handler or text.
    static bool canTap(const std::string& target);

    /// What the scene's context binds.
    template <class T>
    T& bound() {
        return engine::stage().find<engine::ContextView>()->context().container.get<T>();
    }

    /// Excuses the warnings and errors that hold this text, and says how many there were so far.
    int expectProblem(const std::string& text);

    LogRecorder logged;
    /// Resources that win over the built ones.
    TempFolder files;
    TempFolder dataFolder;
    Driver::Options options;

private:
    std::optional<Driver> running;
    std::vector<std::string> excused;
    std::string history;
};

}  // namespace quillo
