/*
 * Plays a level made from the input with a random bot, checking the board whenever it has come to
 * rest. A LoadError or an unplayable board is a refusal. A board that never settles, is
 * inconsistent or takes no turn throws std::logic_error, which the handler lets through.
 */
#include "board/board.h"
#include "bot/headless_match.h"
#include "engine/resources/resources.h"
#include "fuzz/fuzz_target.h"
#include "support/board/board_consistency.h"

namespace quillo::fuzz {
namespace {

/// Loads a level file, populates its board and plays a few turns.
class LevelTarget final : public Target {
public:
    std::vector<std::string> seeds() override {
        constexpr std::size_t kAbout = 100;
        const auto levels = builtFiles("Data/Levels");
        std::vector<std::string> some;
        // Adding 1 keeps the step above zero for short lists and the result at no more than 100.
        // With 250 levels the step is 3, which picks 84.
        for (std::size_t i = 0; i < levels.size(); i += levels.size() / kAbout + 1) some.push_back(levels[i]);
        return some;
    }

    bool run(const std::string& input) override try {
        constexpr int kTurns = 4;
        bot::HeadlessMatch match(
            input, {.preLevelBoosters = {BoosterType::PRE_LEVEL_EXTRA_MOVES, BoosterType::PRE_LEVEL_STRIPE_BOMBS}});

        bot::Bot player(bot::Strategy::Random, 1);
        for (int turn = 0;; ++turn) {
            if (!match.settle()) throw std::logic_error("the board does not come to rest");
            if (match.view().wasUnplayable) return false;
            if (match.result() != GameResult::DEFAULT) return true;
            if (const std::string faults = findInconsistencies(match.board()); !faults.empty()) {
                throw std::logic_error(faults);
            }
            // Tested after the checks, so the board left by the fourth turn is examined too.
            if (turn == kTurns) return true;
            if (!match.beginTurn(player)) throw std::logic_error("the level goes on, but takes no turn");
        }
    } catch (const engine::LoadError&) {
        return false;
    }

private:
    bot::HeadlessRun headless;
};

}  // namespace

std::unique_ptr<Target> makeLevelTarget() {
    return std::make_unique<LevelTarget>();
}

}  // namespace quillo::fuzz
