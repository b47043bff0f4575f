#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/base/random.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temp_folder.h"

namespace quillo {

/// Plays the whole game at random, through the driver's commands, and checks what must always hold.
class Monkey {
public:
    /// `save` holds driver commands, parted by ";", that write the save to begin with. The script of the run in hand
    /// is kept in `scriptFile`, so that it is there after a crash too.
    Monkey(const std::string& save, std::uint64_t seed, std::string scriptFile);

    /// Each driver command counts as an action. Throws std::runtime_error at the first fault.
    void play(int actionCount);

    /// How often each scene and popup was on top, and each button tapped.
    std::map<std::string, int> seen;

private:
    struct Action {
        int weight;
        void (Monkey::*perform)();
    };
    static const Action kActions[];

    void tapButton();
    void tapTwice();
    void tapTwoButtons();
    void tapAnywhere();
    void tapMarker();
    void drag();
    void swap();
    void playTurns();
    void type();
    void wait();
    void moveClock();
    void settle();
    void restart();
    void findWayOut();

    void launch(const std::string& save = {});
    /// A command that is refused, such as a turn under a popup, is no fault.
    bool run(const std::string& command);
    void tap(const screen::Button& button);
    void check();
    std::string anyPoint();
    bool oneIn(int count) { return chance.range(0, count) == 0; }
    template <class List>
    const auto& anyOf(const List& list) {
        return list[chance.range(0, static_cast<int>(std::size(list)))];
    }

    engine::Random chance;
    LogRecorder logged;
    TempFolder dataFolder;
    Driver::Options options;
    std::optional<Driver> driver;
    std::string scriptPath;
    std::ofstream script;
    int commandCount = 0;
};

}  // namespace quillo
