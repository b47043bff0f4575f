#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bot/bot.h"

namespace quillo::leveltool {

/// The bot's games on one level, with no help and no tutorial. Playing needs a bot::HeadlessRun.
class Playtest {
public:
    /// Each game takes the next seed from `firstSeed` on.
    Playtest(std::string text, std::uint64_t firstSeed, bot::Strategy botStrategy = bot::Strategy::Greedy)
        : levelText(std::move(text)), seed(firstSeed), strategy(botStrategy) {}

    /// Plays on until there have been so many games.
    Playtest& playUpTo(int total);

    int wins() const { return static_cast<int>(winningMoves.size()); }
    /// The share of the games that were won in at most so many moves.
    double winRateWithin(int moves) const;
    /// The number of moves, up to `most`, whose win rate is nearest to this one.
    int movesFor(double winRate, int most) const;
    double meanMovesLeft() const { return wins() > 0 ? static_cast<double>(movesLeft) / wins() : 0; }
    double meanCollected(std::size_t goal) const { return static_cast<double>(collected.at(goal)) / games; }

    int games = 0;
    /// Games that came to no end.
    int stalls = 0;
    /// Games that ended because no shuffle could make a move.
    int deadEnds = 0;
    int shuffles = 0;
    /// Games that began with a shuffle.
    int stuckStarts = 0;

private:
    void playOne();

    std::string levelText;
    std::uint64_t seed;
    bot::Strategy strategy;
    std::vector<int> winningMoves;
    std::vector<int> collected;
    int movesLeft = 0;
};

}  // namespace quillo::leveltool
