/*
 * Checks one level against the content rules and, only if it keeps them all, lets the bot play it,
 * gathering faults and one row of results.
 */
#include "levels/level_check.h"

#include <fmt/format.h>

#include "levels/content_rules.h"
#include "levels/playtest.h"

namespace quillo::leveltool {
namespace {

/// Colours are drawn at random, so any board may now and then begin without a move.
constexpr int kGamesPerStuckStart = 10;

}  // namespace

LevelCheck::LevelCheck(const std::string& name, const std::string& levelText, int games, std::uint64_t seed,
                       bot::Strategy strategy)
    : faults(inspectLevel(levelText, seed).faults) {
    Playtest test(levelText, engine::Random(seed).next(), strategy);
    if (faults.empty()) {
        test.playUpTo(games);
        if (test.stalls > 0) faults.emplace_back("a game stalled");
        // With 20 games, three stuck starts are let pass and a fourth is a fault.
        if (test.stuckStarts > 1 + games / kGamesPerStuckStart) faults.emplace_back("it often starts without a move");
        // Only the greedy bot has to win; a random one may lose every game without a fault.
        if (test.wins() == 0 && strategy == bot::Strategy::Greedy) faults.emplace_back("it was never won");
    }
    // The chart reads the first three columns by position.
    csvRow = fmt::format("{},{},{},{},{:.1f}", name, test.games, test.wins(), test.stalls, test.meanMovesLeft());
}

}  // namespace quillo::leveltool
