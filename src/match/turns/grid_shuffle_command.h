#pragma once

#include <span>

#include "match/match_game_command.h"

namespace quillo {

class GameOverCommand;
class IElement;

/// Rearranges the pieces of a board that has no move, or ends the level when no arrangement has one.
class GridShuffleCommand final : public MatchGameCommand {
public:
    void inject(engine::Injector& in) override;

    /// The model is shuffled at once; input stays off until the view has shown it.
    void Execute();

private:
    bool findArrangement(std::span<IElement* const> elements);

    GameOverCommand* gameOverCommand = nullptr;
};

}  // namespace quillo
