/*
 * Checks the bot against the live grid: its list of moves must agree with a rule rebuilt here, its
 * Greedy choice must favour the more useful of two matches, and its thinking must not disturb the
 * game's random numbers. Levels and bots are seeded, so a failure can be repeated.
 */
#include "match/match_test.h"

namespace quillo {
namespace {

using bot::Move;
using bot::Strategy;

using BotTest = MatchTest;

TEST_F(BotTest, ItKnowsExactlyTheSwapsThatTheGameAccepts) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        start(randomLevel(seed), {.seed = seed});
        const std::vector<Move> moves = bot::legalMoves(grid());
        for (const CellRC from : grid().ActiveCells()) {
            // Looking only right and down meets each neighbouring pair once. Where a cell yields
            // no piece, the pair counts as illegal.
            for (const CellRC to : {from.right(), from.down()}) {
                IElement* one = top(from);
                IElement* other = top(to);
                const bool isLegal = one && other && one->IsMovable() && other->IsMovable() &&
                                     (one->asBoostable() || other->asBoostable() || grid().HasMatches(one, other) ||
                                      grid().HasMatches(other, one));
                // The count is compared with a bool, so a legal swap must be listed exactly once;
                // a duplicate fails too.
                EXPECT_EQ(std::ranges::count(moves, Move{from, to}), isLegal) << "seed " << seed;
            }
        }
    }
}

TEST_F(BotTest, GreedyTakesTheMatchThatDoesMost) {
    // In the last case, swapping (1, 2) with the .4 below it makes a row of four, while swapping
    // it with (1, 3) makes three. Both start at (1, 2).
    const std::pair<const char*, const char*> cases[] = {
        // The goal, and a second row of three beside a plain one of yellow pieces.
        {"ELEMENT_01", ".1 .1 .3 .1 u / u u u u u"},      {"ELEMENT_JELLY", ".4 .4j .3 .4 u / u u u u u"},
        {"ELEMENT_COCOS", ".4 .4 .3 .4 u / c u u u u"},   {"ELEMENT_TURTLE", ".4 .4 .3 .4 u / n u u u u"},
        {"ELEMENT_TURTLE", ".4 .4 .3 .4 u / u u .4 u u"},
    };
    for (const auto& [goal, rows] : cases) {
        SCOPED_TRACE(rows);
        start({.board = std::string("u u u u u / ") + rows + " / u u u u u / .2 .2 .3 .2 u", .goals = {{goal, 9}}});
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            EXPECT_EQ(bot::Bot(Strategy::Greedy, seed).chooseMove(grid(), match->board().objective)->from,
                      (CellRC{1, 2}));
        }
    }
}

TEST_F(BotTest, TheSameSeedsGiveTheSameGameAndThinkingLeavesItsChanceAlone) {
    const auto playOut = [&](int idleThoughts) {
        start(randomLevel(7), {.seed = 7});
        bot::Bot player(Strategy::Greedy, 1);
        bot::Bot onlooker(Strategy::Greedy, 2);
        while (match->result() == GameResult::DEFAULT) {
            for (int i = 0; i < idleThoughts; ++i) onlooker.chooseMove(grid(), match->board().objective);
            match->beginTurn(player);
            settle();
        }
        // The next number serves as a fingerprint of the game: one extra draw by the onlooker
        // would shift the sequence.
        return engine::random().next();
    };
    EXPECT_EQ(playOut(0), playOut(3));
}

}  // namespace
}  // namespace quillo
