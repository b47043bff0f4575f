/*
 * Lets the driver play a level: cells become window points, and turns go in as drags and taps. The
 * bot's loop settles the game, looks up the match afresh, picks a turn from the tutorial or the
 * strategy, and checks that the game took it.
 */
#include <fmt/format.h>

#include "board/board.h"
#include "core/player/player.h"
#include "drive/driver.h"
#include "drive/match_scene.h"
#include "match/match_game_root.h"
#include "match/match_view_interface.h"
#include "match/tutorial/tutorial_data.h"

namespace quillo {
namespace {

MatchScene requireMatch() {
    const auto match = MatchScene::current();
    if (!match) throw DriverError("no level is being played");
    return *match;
}

Vec2 pointOf(CellRC cell) {
    const MatchScene match = requireMatch();
    if (!match.grid().hasCell(cell)) throw DriverError(fmt::format("({}, {}) is off the board", cell.row, cell.column));
    return match.pointOf(cell);
}

}  // namespace

void Driver::startMatch(int level) {
    // The level is handed over through the preferences, so it must be written before the scene
    // starts. On a driver already started it is left alone, and start then throws.
    if (!started) platform::prefs().setInt("LastPlayedLevelNumber", level);
    start(MatchGameRoot::SCENE);
}

void Driver::swap(CellRC from, CellRC to) {
    drag(pointOf(from), pointOf(to));
}

void Driver::touch(CellRC cell) {
    tap(pointOf(cell));
}

int Driver::play(bot::Strategy strategy, int turns) {
    bot::Bot player(strategy, static_cast<std::uint64_t>(engine::frameCount()));
    int played = 0;
    // Settling in the loop's head covers the first turn, a tutorial button and the last turn
    // alike, so the game is at rest whenever the count is returned.
    for (settle(); played < turns; settle()) {
        const MatchScene match = requireMatch();
        if (match.result() != GameResult::DEFAULT) break;

        const TutorialData* step = match.get<MatchViewInterface>().activeTutorialStep();
        // A notification asks for no turn, so the bot plays on freely beneath it.
        const bool isGuided = step && !step->IsNotificationType();
        const auto move = isGuided ? bot::tutorialMove(*step, match.grid())
                                   : player.chooseMove(match.grid(), match.get<Board>().objective);
        if (!move && !isGuided) throw DriverError("the board offers no turn");
        if (!move) {
            // A guided step without a turn is ended by its button, which does not count as a turn
            // played.
            tap("ButtonClicked");
            continue;
        }

        const Player& model = match.get<Player>();
        const int movesBefore = model.Moves;
        move->to ? swap(move->from, *move->to) : touch(move->from);
        // The counter has to change within the frames that the input itself runs: ten for a swap,
        // two for a tap.
        if (model.Moves == movesBefore) {
            throw DriverError(fmt::format("the turn at ({}, {}) was not taken", move->from.row, move->from.column));
        }
        ++played;
    }
    return played;
}

}  // namespace quillo
