#include "levels/tuning.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "levels/campaign.h"
#include "levels/content_rules.h"
#include "levels/playtest.h"

namespace quillo::leveltool {
namespace {

using Goal = LevelDraft::Goal;

constexpr int kFewestMoves = 16;
constexpr int kMostMoves = 35;
/// The bot takes no notice of the moves left, so games with plenty tell the win rate for every smaller number too.
constexpr int kPlentyOfMoves = kMostMoves + 2;

/// A few games throw out most boards, and many measure those that are left.
constexpr int kFirstLook = 6;
constexpr int kSecondLook = 24;
constexpr int kLongLook = 120;
/// For levels that are meant to be lost more often than won, where an error hurts most.
constexpr int kLongestLook = 360;
constexpr int kRandomGames = 16;

constexpr double kRateTolerance = 0.05;
constexpr double kMostShufflesPerGame = 0.4;
/// Of the greedy bot's win rate.
constexpr double kMostRandomShare = 0.55;
/// Of what the bot collects, for an open goal beside others.
constexpr double kSideGoalShare = 0.85;
constexpr int kOutOfReach = 9999;

Playtest playtest(LevelDraft level, int moves, engine::Random& random, bot::Strategy strategy = bot::Strategy::Greedy) {
    level.moves = moves;
    return {level.json(), random.next(), strategy};
}

Verdict judge(const Playtest& test, const LevelDraft& level) {
    if (test.stalls > 0) throw std::runtime_error("a game stalled on this level:\n" + level.json());
    const int moves = test.movesFor(targetWinRate(level.number), kPlentyOfMoves);
    if (moves > kMostMoves) return Verdict::TooHard;
    if (test.deadEnds > 0 || test.stuckStarts > 1 || test.shuffles > kMostShufflesPerGame * test.games) {
        return Verdict::Poor;
    }
    return moves < kFewestMoves ? Verdict::TooEasy : Verdict::Good;
}

int roundAmount(double amount) {
    const int step = amount < 20 ? 1 : amount < 100 ? 5 : 10;
    return step * static_cast<int>(std::lround(amount / step));
}

/// The open goals ask for about what the bot collects while it meets the others.
Verdict closeGoals(LevelDraft& level, engine::Random& random) {
    LevelDraft trial = level;
    std::erase_if(trial.goals, std::mem_fn(&Goal::isOpen));
    int moves = random.range(kFewestMoves + 3, kMostMoves - 6);
    if (!trial.goals.empty()) {
        Playtest test = playtest(trial, kPlentyOfMoves, random);
        const Verdict verdict = judge(test.playUpTo(kFirstLook), trial);
        const int needed = test.movesFor(targetWinRate(level.number), kPlentyOfMoves);
        // An open goal may lengthen a short level, but the others must still be worth having.
        if (verdict != Verdict::Good && (verdict != Verdict::TooEasy || needed < kFewestMoves / 2)) return verdict;
        if (verdict == Verdict::Good) moves = needed;
    }

    trial.goals = level.goals;
    for (Goal& goal : trial.goals) {
        if (goal.isOpen) goal.amount = kOutOfReach;
    }
    Playtest test = playtest(trial, moves, random);
    test.playUpTo(kFirstLook);
    const double share = level.goals.size() > 1 ? kSideGoalShare : 1;
    for (std::size_t i = 0; i < level.goals.size(); ++i) {
        if (!level.goals[i].isOpen) continue;
        const int amount = roundAmount(share * test.meanCollected(i));
        if (amount < level.goals[i].amount) return Verdict::TooHard;
        level.goals[i].amount = amount;
    }
    return Verdict::Good;
}

}  // namespace

Verdict tune(LevelDraft& level, engine::Random& random) {
    if (std::ranges::any_of(level.goals, &Goal::isOpen)) {
        if (const Verdict verdict = closeGoals(level, random); verdict != Verdict::Good) return verdict;
    }
    level.moves = kPlentyOfMoves;
    if (!inspectLevel(level.json()).faults.empty()) return Verdict::Poor;

    const double target = targetWinRate(level.number);
    Playtest test = playtest(level, kPlentyOfMoves, random);
    for (const int games : {kFirstLook, kSecondLook, kLongLook, target < 0.5 ? kLongestLook : kLongLook}) {
        if (const Verdict verdict = judge(test.playUpTo(games), level); verdict != Verdict::Good) return verdict;
        level.moves = test.movesFor(target, kPlentyOfMoves);
        if (games != kSecondLook) continue;
        const int luckyWins = playtest(level, level.moves, random, bot::Strategy::Random).playUpTo(kRandomGames).wins();
        if (luckyWins > kMostRandomShare * target * kRandomGames) return Verdict::Poor;
    }
    return std::abs(test.winRateWithin(level.moves) - target) <= kRateTolerance ? Verdict::Good : Verdict::Poor;
}

void setMoves(LevelDraft& level, engine::Random& random) {
    constexpr int kLimit = 60;
    level.moves = playtest(level, kLimit, random).playUpTo(kLongestLook).movesFor(targetWinRate(level.number), kLimit);
}

}  // namespace quillo::leveltool
