/*
 * Plays random levels on the real scene through the pointer and checks that the screen agrees with
 * the model. playBoards runs one game per seed, and play alternates between auditing the settled
 * board and taking turns. audit compares pieces and their views, while auditArrivals first waits
 * for flying things and then checks the goal icons. Both return a description of the problem, or
 * an empty string if there is none.
 */
#include <fmt/format.h>

#include "board/board.h"
#include "engine/ui/image.h"
#include "match/hand_boosters/hand_booster_select_command.h"
#include "match/hand_boosters/hand_booster_selection.h"
#include "match/hand_boosters/hand_booster_sync_command.h"
#include "match/hud/goal_view.h"
#include "match/hud/objective_abstract_view.h"
#include "match/turns/element_touch_command.h"
#include "support/board/board_consistency.h"
#include "support/game/match_scene_test.h"

namespace quillo {
namespace {

constexpr BoosterType kHandBoosters[] = {BoosterType::HUMMER, BoosterType::BRUSH, BoosterType::BOWL};
constexpr int kHandBoostersOfAKind = 2;
/// A firefly's, with a little to spare.
constexpr float kLongestFlight = 2.6f;

/// Plays random boards through the pointer and the real views, and compares the screen with the model after each turn.
class ShownBoards : public MatchSceneTest {
protected:
    // The function passed as draw decides what kinds of element the boards contain; the rest of
    // the game is the same for each generator.
    void playBoards(TestLevel (*draw)(std::uint64_t), std::uint64_t firstSeed, int boards) {
        for (std::uint64_t seed = firstSeed; seed < firstSeed + boards; ++seed) {
            const TestLevel level = draw(seed);
            std::string problem;
            try {
                problem = play(level, seed);
            } catch (const DriverError& error) {
                // A command that the driver cannot carry out becomes the problem of this seed, so
                // the level is printed with it and the remaining boards are still played.
                problem = error.what();
            }
            EXPECT_EQ(problem, "") << "seed " << seed << "\n" << level.board << "\n" << level.json();
            // A failed board does not stop the loop. Its log must be emptied, or the audit of the
            // next board would report the same problem again.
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
        for (const BoosterType kind : kHandBoosters) {
            player().SetBoosterAsset(kind, kHandBoostersOfAKind);
            // The stock was set on the player directly, so the hand boosters in the scene have to
            // be brought in line with it.
            bound<HandBoosterSyncCommand>().Execute(kind);
        }
        engine::Random habits(~seed);
        const auto oneIn = [&](int cases) { return habits.range(0, cases) == 0; };
        bot::Bot hasty(bot::Strategy::Random, seed);
        const bool isImpatient = oneIn(3);

        while (true) {
            if (std::string problem = audit(); !problem.empty()) return problem;
            const bool isOver = scene().result() != GameResult::DEFAULT;
            // Otherwise the next turn begins while things still fly, and takes their views as they come free.
            if (isOver || oneIn(3)) {
                if (std::string problem = auditArrivals(); !problem.empty()) return problem;
            }
            if (isOver) return {};

            // The stock is read before the attempt, because a booster that was taken must leave
            // exactly one less once the board has settled.
            if (const int stock = handBoosterStock(); oneIn(4) && tryHandBooster(habits)) {
                driver().settle();
                // A hasty swipe may have left a piece held, which makes the next touch a swap.
                if (!isImpatient && handBoosterStock() != stock - 1) return "a hand booster was not taken";
                continue;
            }
            if (!isImpatient) {
                driver().play(oneIn(2) ? bot::Strategy::Greedy : bot::Strategy::Random, 1);
                continue;
            }
            do {
                // The move is chosen on a grid that may still be changing. With no move to be
                // found, the haste ends and the board is left to settle.
                const auto move = hasty.chooseMove(scene().grid(), bound<Board>().objective);
                if (!move) break;
                if (!oneIn(5) || !tryHandBooster(habits)) {
                    // A move without a second cell is a touch, for example on a rocket; with one
                    // it is a swap.
                    move->to ? driver().swap(move->from, *move->to) : driver().touch(move->from);
                }
                driver().wait(habits.range(0.0f, 1.5f));
            } while (!oneIn(3) && scene().result() == GameResult::DEFAULT);
            driver().settle();
        }
    }

    int handBoosterStock() {
        int stock = 0;
        for (const BoosterType kind : kHandBoosters) stock += player().GetBoosterAsset(kind);
        return stock;
    }

    /// Picks any kind and any cell, and touches it if the two go together.
    bool tryHandBooster(engine::Random& habits) {
        const BoosterType kind = kHandBoosters[habits.range(0, std::ssize(kHandBoosters))];
        const Grid& grid = scene().grid();
        const CellRC cell{habits.range(0, grid.RowCount()), habits.range(0, grid.ColumnCount())};
        IElement* target = grid.getTopElement(cell);
        // Unlike a blind pick, this touches only pairs that the game's own rule accepts. A caller
        // that gets true may therefore expect the booster to be used, provided the board was at
        // rest.
        if (!target || !ElementTouchCommand::CanActivateHandBooster(kind, *target)) return false;
        if (player().GetBoosterAsset(kind) == 0) return false;
        bound<HandBoosterSelectCommand>().Execute(kind);
        driver().touch(cell);
        // Clears the selection whether or not the touch was accepted; a booster still selected
        // would change what the next touch does.
        bound<HandBoosterSelection>().clear();
        return true;
    }

    /// Once all flights have ended, nothing is left of them and each goal icon shows the model's count.
    std::string auditArrivals() {
        // Waits a fixed time, longer than the longest flight, so any flying view found afterwards
        // has been left behind.
        driver().wait(kLongestFlight);
        if (const auto kinds = scene().lingeringViews(); !kinds.empty())
            return "a view of " + kinds.front() + " lingers";
        for (const GoalData& goal : bound<Board>().objective.ToLevelObjectiveData().goals) {
            const GoalView* icon = ObjectiveAbstractView::current->GetGoalView(goal.token);
            const auto kind = toString(goal.descriptor.elementType);
            if (!icon || !icon->GetImage()->sprite()) return fmt::format("the goal {} has no picture", kind);
            // An icon counts when a flying piece arrives, later than the model does. The two can
            // be compared only after the wait above.
            if (icon->shown().fact != goal.fact) {
                return fmt::format("the goal {} shows {} collected, not {}", kind, icon->shown().fact, goal.fact);
            }
        }
        return {};
    }

    std::string audit() {
        if (!logged.problems.empty()) return logged.problems.front();
        // Joins the view mismatches and the inconsistencies of the board into one text, which is
        // empty only if both are.
        return fmt::format("{}{}", fmt::join(scene().viewMismatches(), "\n"), findInconsistencies(bound<Board>()));
    }
};

TEST_F(ShownBoards, TheScreenFollowsTheModel) {
    // A short run with seeds far above those of the sweep, which end at 999.
    playBoards(randomLevel, 1'000'000, 12);
}

constexpr int kShards = 8;
constexpr int kBoardsPerShard = 125;

class ShownBoardsSweep : public ShownBoards, public testing::WithParamInterface<int> {};

// Plays the same seeds as the sweep over all kinds, but draws the boards with the plain generator.
// A seed therefore has to be repeated with the generator of the test that failed.
TEST_P(ShownBoardsSweep, OfPiecesAndBoosters) {
    playBoards(randomPlainLevel, GetParam() * kBoardsPerShard, kBoardsPerShard);
}

TEST_P(ShownBoardsSweep, OfAllKinds) {
    playBoards(randomLevel, GetParam() * kBoardsPerShard, kBoardsPerShard);
}

// Makes eight instances of both sweeps. With 125 boards each, shard 2 plays seeds 250 to 374.
INSTANTIATE_TEST_SUITE_P(, ShownBoardsSweep, testing::Range(0, kShards));

}  // namespace
}  // namespace quillo
