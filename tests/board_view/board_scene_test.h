#pragma once

#include "board/board.h"
#include "board_view/grid_view.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "support/game/match_scene_test.h"

namespace quillo {

/// The match scene's board, with the sounds that it plays and the callbacks that it makes.
class BoardSceneTest : public MatchSceneTest {
protected:
    /// Swapping (0, 2) with (1, 2) makes three reds; nothing else matches.
    static constexpr const char* kOneMove = ".1 .1 .2 .3 / .4 .5 .1 .6 / .2 .3 .4 .5";

    void startLevel(const TestLevel& level) {
        quit();
        start(level);
        engine::mixer().sounded.subscribe(board(),
                                          [this](const engine::AudioClip& clip) { heard.push_back(clip.path); });
        heard.clear();
    }
    void startBoard(const std::string& cells) { startLevel({.board = cells}); }

    static GridView& board() { return *engine::stage().find<GridView>(); }
    static Token tokenAt(CellRC cell) { return scene().grid().getTopElement(cell)->token(); }
    static ElementViewAbstract& viewAt(CellRC cell) { return *board().GetElementView(tokenAt(cell)); }
    int movesMade() { return TestLevel().moves - player().Moves; }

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
