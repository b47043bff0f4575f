#pragma once

#include "board/grid.h"
#include "core/player/player.h"
#include "drive/match_scene.h"
#include "support/game/game_test.h"
#include "support/game/test_level.h"

namespace quillo {

/// A level in the real match scene, under the driver.
class MatchSceneTest : public GameTest {
protected:
    /// Late enough for every hand booster, and without a tutorial.
    static constexpr int kLevel = 900;

    void start(const TestLevel& level) {
        files.write("Data/Levels/" + std::to_string(kLevel) + ".json", level.json());
        driver().startMatch(kLevel);
        driver().settle();
    }

    static MatchScene scene() { return MatchScene::current().value(); }
    Player& player() { return bound<Player>(); }
};

}  // namespace quillo
