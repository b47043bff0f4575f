#pragma once

#include <optional>

#include "drive/driver.h"
#include "engine/base/temp_folder.h"
#include "engine/render/window.h"
#include "support/game/test_level.h"

namespace quillo {

/// A run of the game under the driver, but in a window on the display, as a player has it.
class Session {
public:
    /// `level`, if given, is the one that `enterLevel` plays.
    explicit Session(const std::optional<TestLevel>& level = {}, std::uint64_t seed = 1);

    Driver* operator->() { return &*driver; }
    /// Opened on first use.
    engine::Window& window();

    /// Starts in the room scene, late in the game, with so many rooms finished and no popup open.
    void enterRoom(int finishedRooms);
    /// Starts in a level, at rest.
    void enterLevel();
    void closePopups();

    /// Shows whatever has changed, and waits until it is drawn.
    void draw();
    /// Runs in real time, with no input. Gives the share of one core that it took, in percent.
    double idleLoad(double seconds);

private:
    engine::TempFolder files;
    engine::TempFolder data;
    std::optional<Driver> driver;
    std::optional<engine::Window> onScreen;
};

}  // namespace quillo
