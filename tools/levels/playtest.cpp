/*
 * Plays the bot on one level, a fresh match for each seed, and sums up the results. Since playUpTo
 * takes a total, a test can be extended in steps without replaying earlier games.
 */
#include "levels/playtest.h"

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "board/level/level_config.h"
#include "bot/headless_match.h"
#include "core/player/player.h"

namespace quillo::leveltool {

Playtest& Playtest::playUpTo(int total) {
    for (; games < total; ++games) playOne();
    return *this;
}

void Playtest::playOne() {
    bot::MatchSettings settings;
    settings.seed = seed++;
    bot::HeadlessMatch match(levelText, settings);
    // The complement gives the bot a different seed from the match, yet one number still repeats
    // the whole game.
    bot::Bot player(strategy, ~settings.seed);

    match.settle();
    // This must be read before the first turn, as later shuffles add to the same count.
    stuckStarts += match.view().shuffleCount > 0;
    const GameResult result = match.play(player);
    stalls += result == GameResult::DEFAULT;
    deadEnds += result == GameResult::NO_MORE_AVAILABLE_SHUFFLES;
    shuffles += match.view().shuffleCount;
    if (result == GameResult::WIN) {
        movesLeft += match.player().RemainingMoves;
        winningMoves.push_back(LevelConfig::current().Data().moves - match.player().RemainingMoves);
    }

    const auto& goals = LevelConfig::current().Data().goals;
    collected.resize(goals.size());
    for (std::size_t i = 0; i < goals.size(); ++i) {
        collected[i] += goals[i].amount - match.board().objective.getGoalRest(goals[i].descriptor);
    }
}

double Playtest::winRateWithin(int moves) const {
    // Needs at least one game, or it divides by zero.
    return static_cast<double>(std::ranges::count_if(winningMoves, [&](int used) { return used <= moves; })) / games;
}

int Playtest::movesFor(double winRate, int most) const {
    int moves = 1;
    while (moves < most && winRateWithin(moves) < winRate) ++moves;
    // The count below may be nearer: for a target of 0.5, with 0.45 at 11 moves and 0.58 at 12,
    // the answer is 11.
    const bool isOvershot = winRateWithin(moves) - winRate > winRate - winRateWithin(moves - 1);
    return isOvershot ? moves - 1 : moves;
}

}  // namespace quillo::leveltool
