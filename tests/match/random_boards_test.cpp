/*
 * Plays random levels to their end without views and audits the board each time it settles.
 * playBoards draws a level per seed, play takes the turns, and audit returns a description of the
 * first problem, or an empty string. Everything random comes from the seed, so the seed printed
 * with a failure is enough to repeat it.
 */
#include "match/match_test.h"

namespace quillo {
namespace {

/// Plays boards that mix all kinds of element. The seed also decides how: with which bot, with views that keep their
/// usual times or not, and by a player who waits for the board or one who does not.
class RandomBoards : public MatchTest {
protected:
    void playBoards(std::uint64_t firstSeed, int boards) {
        for (std::uint64_t seed = firstSeed; seed < firstSeed + boards; ++seed) {
            const TestLevel level = randomLevel(seed);
            const std::string problem = play(level, seed);
            ASSERT_EQ(problem, "") << "seed " << seed << "\n" << level.board << "\n" << level.json();
        }
    }

private:
    std::string play(const TestLevel& level, std::uint64_t seed) {
        // The flipped seed gives the habits a sequence of their own, apart from the match and the
        // bot, which use the seed itself.
        engine::Random habits(~seed);
        const auto oneIn = [&](int cases) { return habits.range(0, cases) == 0; };
        bot::MatchSettings settings{.seed = seed, .handBoosters = 2, .erraticViews = oneIn(2)};
        if (oneIn(4))
            settings.preLevelBoosters = {BoosterType::PRE_LEVEL_STRIPE_BOMBS, BoosterType::PRE_LEVEL_SUPER_COLORS};
        load(level, settings);
        bot::Bot player(oneIn(2) ? bot::Strategy::Greedy : bot::Strategy::Random, seed);
        const bool isImpatient = oneIn(3);

        while (true) {
            if (!match->settle()) return "the turn has stalled\n" + findInconsistencies(match->board());
            if (std::string problem = audit(); !problem.empty()) return problem;
            if (match->result() != GameResult::DEFAULT) return {};

            // One time in five a hand booster is tried first. If it is refused, the bot must still
            // find a turn, since a settled board whose match is not over has to accept one.
            if (!(oneIn(5) && useHandBooster(habits)) && !match->beginTurn(player)) return "no turn was accepted";
            // An impatient player goes on with a chance of two in three, acting up to 1.5 seconds
            // later on a board that may still be moving. A refusal is normal here and only ends
            // the haste.
            while (isImpatient && !oneIn(3)) {
                match->wait(habits.range(0.0f, 1.5f));
                if (oneIn(5) ? !useHandBooster(habits) : !match->beginTurn(player)) break;
            }
        }
    }

    bool useHandBooster(engine::Random& habits) {
        constexpr BoosterType kKinds[] = {BoosterType::HUMMER, BoosterType::BRUSH, BoosterType::BOWL};
        const CellRC cell{habits.range(0, grid().RowCount()), habits.range(0, grid().ColumnCount())};
        // Kind and cell are drawn blindly, so false is a common answer and no error.
        return match->useHandBooster(kKinds[habits.range(0, 3)], cell);
    }

    std::string audit() {
        // The watchdog warns when it is needed.
        if (!logged.problems.empty()) return logged.problems.front();
        // A shuffle that fails leaves the pieces as they fell.
        const bool mayMatch = match->result() == GameResult::NO_MORE_AVAILABLE_SHUFFLES;
        if (!mayMatch && grid().hasInstantMatches()) return "a match stands";
        for (const CellRC cell : grid().ActiveCells()) {
            const IElement* above = top(cell.up());
            // On a settled board a movable piece has something below it; one above an empty active
            // cell should have fallen.
            if (!top(cell) && above && above->IsMovable()) return "a piece hangs over a gap";
        }
        return findInconsistencies(match->board());
    }
};

TEST_F(RandomBoards, NeverStallAndAlwaysAddUp) {
    // These seeds start far above those of the sweep, which end at 19,999, so the two never play
    // the same board.
    playBoards(1'000'000, 150);
}

constexpr int kShards = 8;
constexpr int kBoardsPerShard = 2500;

class RandomBoardsSweep : public RandomBoards, public testing::WithParamInterface<int> {};

TEST_P(RandomBoardsSweep, NeverStallAndAlwaysAddUp) {
    // Each shard takes a block of its own: shard 3 plays seeds 7,500 to 9,999.
    playBoards(GetParam() * kBoardsPerShard, kBoardsPerShard);
}

INSTANTIATE_TEST_SUITE_P(, RandomBoardsSweep, testing::Range(0, kShards));

}  // namespace
}  // namespace quillo
