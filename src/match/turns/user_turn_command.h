#pragma once

#include "match/match_game_command.h"

namespace quillo {

class Board;
class GridCompleteCommand;
class LevelLogService;
struct TutorialData;

/// What swaps and taps share: the start of a turn, its price, and the tutorial's say in it.
class UserTurnCommand : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;

protected:
    /// Retains the mechanics that act when the turn ends, and takes the board from the player until then.
    void Execute();
    /// Takes one move.
    void SetPlayerTurnDone();
    /// Whether the step on screen lets a turn pass. A step that has asked for this very turn is hidden.
    bool passTutorial(const TutorialData& step, bool askedFor);

    Board* board = nullptr;
    GridCompleteCommand* gridCompleteCommand = nullptr;
    LevelLogService* levelLogService = nullptr;
};

}  // namespace quillo
