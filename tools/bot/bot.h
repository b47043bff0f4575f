#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "bot/move.h"
#include "engine/base/random.h"

namespace quillo {
class LevelObjectiveInterface;
}

namespace quillo::bot {

enum class Strategy {
    Random,  ///< Any legal turn.
    Greedy,  ///< The turn that does most for the goals right now, as a fair player would judge it.
};

/// "random" or "greedy".
std::optional<Strategy> parseStrategy(std::string_view name);

/// Chooses turns from what a player can see. It never draws from the game's generator, nor changes the board.
class Bot {
public:
    Bot(Strategy botStrategy, std::uint64_t seed) : strategy(botStrategy), random(seed) {}

    /// None when the board offers no turn.
    std::optional<Move> chooseMove(Grid& grid, const LevelObjectiveInterface& objective);

private:
    Strategy strategy;
    engine::Random random;
};

}  // namespace quillo::bot
