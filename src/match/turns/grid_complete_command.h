#pragma once

#include "board/board_ports.h"
#include "match/match_game_command.h"
#include "match/turns/grid_filler.h"

namespace quillo {

class Board;
class GameOverCommand;
class GridShuffleCommand;

/// The cascade. Each request earns one pass, at most one a frame, which strikes the matches and fills the gaps. What a
/// pass starts requests the next when it ends; the first pass that finds nothing to do ends the turn.
class GridCompleteCommand final : public MatchGameCommand, public CascadeInterface {
public:
    void inject(engine::Injector& in) override;
    void OnPostConstruct();

    /// Requests a pass.
    void Execute() override { ++gridCompleteRequests; }

    /// Keeps the turn open for an effect that has no active element to do so, such as a rocket in flight.
    void HoldTurn() { ++turnHolds; }
    /// Gives back one hold and requests a pass.
    void ReleaseTurn();

    /// Whether nothing is happening on the board and nothing is about to.
    bool IsSettled() const;

    /// Starts the watchdog that ends a level whose last turn has stalled, if no move is left; or stops it.
    void ForceGridRelease(bool force);
    /// Decides what follows a turn: a win, a shuffle, a hint or a loss. Unless forced, it waits for a settled board.
    void ReleaseGrid(bool force);

private:
    engine::Routine serveRequests();
    engine::Routine watchLastTurn();
    void runPass();
    void startMovement();
    void offerNextMove();

    Board* board = nullptr;
    GameOverCommand* gameOverCommand = nullptr;
    GridShuffleCommand* gridShuffleCommand = nullptr;
    GridFiller filler;
    int gridCompleteRequests = 0;
    int turnHolds = 0;
    int passCount = 0;
    /// How many rows above the board the last piece of the latest movement began.
    int longestQueue = 0;
    engine::RoutineHandle watchdog;
};

}  // namespace quillo
