#include "core/quillo_const.h"
#include "drive/match_scene.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

constexpr int kShards = 50;
/// The hardest levels are won one time in six.
constexpr int kMostAttempts = 100;

/// The greedy bot plays the real scene through the pointer, with no help, until it has won.
class EveryLevelSweep : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Gives what went wrong.
    std::string win(int level) {
        for (int attempt = 1; attempt <= kMostAttempts; ++attempt) try {
                quit();
                options.game.seed = attempt;
                driver();
                platform::prefs().deleteAll();
                driver().startMatch(level);
                driver().play();

                const MatchScene scene = MatchScene::current().value();
                if (const auto mismatches = scene.viewMismatches(); !mismatches.empty()) return mismatches.front();
                if (scene.result() == GameResult::WIN) return {};
            } catch (const DriverError& error) {
                return error.what();
            }
        return "it was never won";
    }
};

TEST_P(EveryLevelSweep, IsWon) {
    constexpr int kLevels = QuilloConst::LEVELCOUNT;
    for (int level = GetParam() * kLevels / kShards + 1; level <= (GetParam() + 1) * kLevels / kShards; ++level) {
        EXPECT_EQ(win(level), "") << "level " << level << ", seed " << options.game.seed;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLevelSweep, testing::Range(0, kShards));

}  // namespace
}  // namespace quillo
