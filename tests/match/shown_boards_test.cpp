#include <fmt/format.h>

#include "board/board.h"
#include "support/board/board_consistency.h"
#include "support/game/match_scene_test.h"

namespace quillo {
namespace {

/// Plays random boards through the pointer and the real views, and compares the screen with the model after each turn.
class ShownBoards : public MatchSceneTest {
protected:
    void playBoards(TestLevel (*draw)(std::uint64_t), std::uint64_t firstSeed, int boards) {
        for (std::uint64_t seed = firstSeed; seed < firstSeed + boards; ++seed) {
            const TestLevel level = draw(seed);
            std::string problem;
            try {
                problem = play(level, seed);
            } catch (const DriverError& error) {
                problem = error.what();
            }
            EXPECT_EQ(problem, "") << "seed " << seed << "\n" << level.board << "\n" << level.json();
            logged.problems.clear();
            quit();
        }
    }

private:
    std::string play(const TestLevel& level, std::uint64_t seed) {
        options.game.seed = seed;
        // With a new save each time, a seed gives the same game by itself.
        driver();
        platform::prefs().deleteAll();
        start(level);
        engine::Random habits(~seed);
        const auto oneIn = [&](int cases) { return habits.range(0, cases) == 0; };
        bot::Bot hasty(bot::Strategy::Random, seed);
        const bool isImpatient = oneIn(3);

        while (true) {
            if (std::string problem = audit(); !problem.empty()) return problem;
            if (scene().result() != GameResult::DEFAULT) return {};
            if (!isImpatient) {
                driver().play(oneIn(2) ? bot::Strategy::Greedy : bot::Strategy::Random, 1);
                continue;
            }
            do {
                const auto move = hasty.chooseMove(scene().grid(), bound<Board>().objective);
                if (!move) break;
                move->to ? driver().swap(move->from, *move->to) : driver().touch(move->from);
                driver().wait(habits.range(0.0f, 1.5f));
            } while (!oneIn(3) && scene().result() == GameResult::DEFAULT);
            driver().settle();
        }
    }

    std::string audit() {
        if (!logged.problems.empty()) return logged.problems.front();
        return fmt::format("{}{}", fmt::join(scene().viewMismatches(), "\n"), findInconsistencies(bound<Board>()));
    }
};

TEST_F(ShownBoards, TheScreenFollowsTheModel) {
    playBoards(randomLevel, 1'000'000, 12);
}

constexpr int kShards = 8;
constexpr int kBoardsPerShard = 125;

class ShownBoardsSweep : public ShownBoards, public testing::WithParamInterface<int> {};

TEST_P(ShownBoardsSweep, OfPiecesAndBoosters) {
    playBoards(randomPlainLevel, GetParam() * kBoardsPerShard, kBoardsPerShard);
}

TEST_P(ShownBoardsSweep, OfAllKinds) {
    playBoards(randomLevel, GetParam() * kBoardsPerShard, kBoardsPerShard);
}

INSTANTIATE_TEST_SUITE_P(, ShownBoardsSweep, testing::Range(0, kShards));

}  // namespace
}  // namespace quillo
