#pragma once

#include "match/match_game_command.h"

namespace quillo {

class GameOverCommand;
class GridCompleteCommand;
class PopupCommand;
class PopupDismissCommand;

/// Gives a level that has run out of moves five more, for gems or for an advert.
class AddMovesCommand final : public MatchGameCommand {
public:
    static constexpr int kMovesPerPurchase = 5;

    void inject(engine::Injector& in) override;

    /// Takes the gems at once, or opens the gem shop when there are too few.
    void Execute();
    void addMovesForAD();

    /// Whether moves are still arriving. No second purchase is accepted until they have.
    bool IsAdding() const { return adding.running(); }

private:
    engine::Routine addMoves();

    GridCompleteCommand* gridCompleteCommand = nullptr;
    GameOverCommand* gameOverCommand = nullptr;
    PopupCommand* popupCommand = nullptr;
    PopupDismissCommand* popupDismissCommand = nullptr;
    engine::RoutineHandle adding;
};

}  // namespace quillo
