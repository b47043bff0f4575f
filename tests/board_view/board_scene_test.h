#pragma once

#include "board/board.h"
#include "board_view/grid_view.h"
#include "core/player/player.h"
#include "drive/match_scene.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "support/game/game_test.h"
#include "support/game/test_level.h"

namespace quillo {

/// A level of the test's own in the real match scene.
class BoardSceneTest : public GameTest {
protected:
    /// Swapping (0, 2) with (1, 2) makes three reds; nothing else matches.
    static constexpr const char* kOneMove = ".1 .1 .2 .3 / .4 .5 .1 .6 / .2 .3 .4 .5";

    void startLevel(const TestLevel& level) {
        quit();
        files.write("Data/Levels/900.json", level.json());
        run("start match 900; settle");
        engine::mixer().sounded.subscribe(board(),
                                          [this](const engine::AudioClip& clip) { heard.push_back(clip.path); });
        heard.clear();
    }
    void startBoard(const std::string& cells) { startLevel({.board = cells}); }

    static MatchScene match() { return MatchScene::current().value(); }
    static GridView& board() { return *engine::stage().find<GridView>(); }
    static Token tokenAt(CellRC cell) { return match().grid().getTopElement(cell)->token(); }
    static ElementViewAbstract& viewAt(CellRC cell) { return *board().GetElementView(tokenAt(cell)); }
    int movesMade() { return TestLevel().moves - bound<Player>().Moves; }

    /// A callback that notes its name, and when it was made.
    engine::Callback note(const std::string& name) {
        return [this, name, start = engine::time()] {
            calls.push_back(name);
            secondsUntil[name] = engine::time() - start;
        };
    }

    std::vector<std::string> heard;
    std::vector<std::string> calls;
    std::map<std::string, double> secondsUntil;
};

}  // namespace quillo
