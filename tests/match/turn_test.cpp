/*
 * Plays small boards, drawn as text, through a match and checks what a turn costs, how gaps
 * refill, when a board is shuffled and how a level ends. Slashes separate the rows of a board, and
 * a cell is {row, column}, counted from zero at the top left. The fixture's own swap() and tap()
 * are followed directly by checks. The calls on match give back whether the turn was accepted and
 * leave it running, so those tests go on with settle() or wait(), or look at the board in the
 * middle of a turn.
 */
#include "board/element_kinds.h"
#include "match/match_test.h"
#include "match/turns/element_replace_command.h"
#include "match/turns/element_response_command.h"
#include "match/turns/grid_complete_command.h"

namespace quillo {
namespace {

using enum ElementType;
using testing::ElementsAre;

using TurnTest = MatchTest;

/// Swapping (1, 2) with (1, 3) matches three red pieces. Stone heads keep new pieces out; the rocket is a spare move.
constexpr const char* kOneMatch = "u u u u u / .1 .1 .2 .1 u / u u u u u / ^ c u b u";

// Moving the piece from column 3 to column 2 puts colour 1 in columns 0 to 2 of row 1. The goal of
// nine exceeds these three pieces, so the level does not end here.
TEST_F(TurnTest, AMatchCostsAMoveAndCountsForTheGoal) {
    start({.board = kOneMatch, .goals = {{"ELEMENT_01", 9}}});
    swap({1, 3}, {1, 2});
    EXPECT_EQ(collected(), 3);
    EXPECT_EQ(match->player().Moves, 9);
    EXPECT_EQ(match->view().shownMoves, 9);
    EXPECT_EQ(match->view().hintCount, 2);
}

TEST_F(TurnTest, ASwapThatLeadsToNothingChangesNothing) {
    struct Case {
        const char* why;
        CellRC from, to;
        int attempts;
    };
    // Only the first case counts as an attempt: its cells are neighbours and both can move, but
    // the row becomes .1 .2 .1 .1 and has no three alike. The others are turned down before
    // anything is counted.
    const Case cases[] = {
        {"no match", {1, 1}, {1, 2}, 1},           {"not neighbours", {1, 2}, {1, 0}, 0},
        {"the same piece", {1, 2}, {1, 2}, 0},     {"onto something fixed", {3, 0}, {2, 0}, 0},
        {"of something fixed", {2, 0}, {3, 0}, 0},
    };
    for (const auto& [why, from, to, attempts] : cases) {
        SCOPED_TRACE(why);
        start({kOneMatch});
        // Tokens tell elements apart even when type and colour are equal, so the check below
        // proves that this very piece is in its cell again.
        const Token dragged = tokenAt(from);
        EXPECT_FALSE(match->swap(from, to));
        settle();
        EXPECT_EQ(tokenAt(from), dragged);
        EXPECT_EQ(match->player().Moves, 10);
        EXPECT_EQ(match->player().turnAttemptCount, attempts);
    }
}

TEST_F(TurnTest, NoTurnBeginsOnABusyPieceALockedBoardOrWithoutMoves) {
    start({kOneMatch});
    EXPECT_FALSE(match->tap({1, 0})) << "a plain piece does nothing when tapped";
    // The rocket at (3, 0) would answer a tap, so the refusal can only come from the lock. The
    // lock has to be released before the swaps below.
    grid().RetainDisabled(true);
    EXPECT_FALSE(match->tap({3, 0}));
    grid().RetainDisabled(false);

    // No time passes between these swaps. The first keeps its two pieces busy, so repeating it is
    // refused at no cost, while the third is accepted: 2 - 1 - 1 = 0 moves, each taken as its swap
    // begins.
    match->player().Moves = 2;
    ASSERT_TRUE(match->swap({3, 0}, {3, 1}));
    EXPECT_FALSE(match->swap({3, 0}, {3, 1}));
    ASSERT_TRUE(match->swap({1, 3}, {1, 2})) << "the rest of the board stays in play";
    EXPECT_EQ(match->player().Moves, 0);

    start({kOneMatch});
    match->player().Moves = 0;
    EXPECT_FALSE(match->swap({1, 3}, {1, 2}));
    EXPECT_FALSE(match->tap({3, 0}));
}

TEST_F(TurnTest, TheBoosterOfAMatchAppearsWhereThePieceWasMovedTo) {
    // The swap brings .1 down from (0, 2) and makes four alike in row 1. The stripe has to appear
    // in column 2, not at an end of the line.
    start({"u u .1 u / .1 .1 .2 .1 / u u u u / ^ c u u"});
    swap({0, 2}, {1, 2});
    EXPECT_EQ(typeAt({1, 2}), BOOSTER_STRIPE_VERTICAL);
}

TEST_F(TurnTest, ASwapWhoseMatchHasGoneByItsEndStillEndsTheTurn) {
    start({.board = kOneMatch, .moves = 1});
    ASSERT_TRUE(match->swap({1, 3}, {1, 2}));
    // The swap was accepted as a match, but is still under way when this new colour breaks the
    // line. The only move is spent, so the turn must still come to its end for the result to be
    // set.
    top({1, 0})->asColorable()->SetColor(ElementColor::BLUE);
    match->wait(0.5f);
    EXPECT_EQ(match->result(), GameResult::OUT_OF_MOVES);
}

TEST_F(TurnTest, MechanicsActOnceAfterATurnAndNotAfterARefusedSwap) {
    start({"u u u u u / .1 .1 .2 .1 u / u u u u u / ^ c u g u"});
    // Looks the element up again at each call, so no pointer is kept across a turn.
    const auto flowerCharge = [&] { return top({3, 3})->asResistible()->GetCharge(); };
    match->swap({1, 1}, {1, 2});
    settle();
    EXPECT_EQ(flowerCharge(), 0);
    swap({1, 3}, {1, 2});
    EXPECT_EQ(flowerCharge(), 1);
}

TEST_F(TurnTest, ReportsThatNobodyWaitsForAreHarmless) {
    start({kOneMatch});
    // A live element that no command waits for, the invalid token and an arbitrary number.
    for (const Token token : {tokenAt({1, 0}), Token::invalid, Token(999999)}) {
        match->get<ElementResponseCommand>().SetElementActionComplete(token);
    }
    EXPECT_TRUE(match->isAtRest());
    settle();
}

TEST_F(TurnTest, AReplacementWhoseSourceHasGoneReleasesBothElements) {
    start({kOneMatch});
    auto& replace = match->get<ElementReplaceCommand>();
    // Of the four simple pieces in row 1, one is cleared before Execute() and one becomes the
    // square booster, which leaves two. The stone heads stop new pieces from changing that count.
    for (const CellRC cell : {CellRC{1, 0}, CellRC{1, 1}}) {
        replace.setReplacement(top(cell), match->board().creator.createBooster(BoosterType::SQUARE));
    }
    top({1, 0})->clear(true);
    replace.Execute();
    settle();
    EXPECT_EQ(count(BOOSTER_SQUARE), 1);
    EXPECT_EQ(count(SIMPLE), 2);
}

/// Keeps the routes of every pass.
class RouteView final : public bot::HeadlessView {
public:
    // The routes are written down before the base class handles the move, so nothing that follows
    // from that call can alter the record.
    void onElementMoved(bool isWaterTrack) override {
        ElementRouteMap& routes = board->routes;
        for (int i = 0; i < routes.Count(); ++i) {
            std::string& text = played.emplace_back();
            for (const CellHolder point : routes.getElementRoute(i).route) {
                text += fmt::format("({},{})", point.rc.row, point.rc.column);
            }
        }
        HeadlessView::onElementMoved(isWaterTrack);
    }

    // Null until the test sets it after load(). onElementMoved() uses it unchecked, so it must be
    // set before the first pieces move.
    Board* board = nullptr;
    std::vector<std::string> played;
};

TEST_F(TurnTest, GapsAreFilledByFallsSpawnsAndRolls) {
    struct Case {
        const char* why;
        const char* board;
        std::vector<std::string> routes;
    };
    // A route names the points where a piece turns or stops, not each cell it passes. A new
    // piece's route begins where it enters, so "(-1,0)(2,0)" is one straight drop to row 2; for a
    // piece already on the board the starting cell is left out.
    const Case cases[] = {
        {"new pieces queue above their column", "- / - / -", {"(-1,0)(2,0)", "(-2,0)(1,0)", "(-3,0)(0,0)"}},
        {"they come in above the first cell there is", "_ / - / c", {"(0,0)(1,0)"}},
        {"a piece falls through a hole", "u / c / _ / -", {"(3,0)"}},
        {"nothing falls through a blocker", "u / -", {}},
        {"a blocked piece rolls, right before left", "u u u / u c u / - u -", {"(2,2)"}},
        {"or else left", "u u u / u c u / - u u", {"(2,0)"}},
        {"and falls on", "u u / c u / u - / u -", {"(2,1)(3,1)"}},
        {"over a hole it drops before it rolls", "u u / c u / _ u / u -", {"(2,0)(3,1)"}},
        {"a single row is never refilled", "- c", {}},
    };
    for (const auto& [why, board, routes] : cases) {
        SCOPED_TRACE(why);
        // load() leaves the first fill still to come, which gives the chance to set view.board.
        // The cast below holds because makeView builds a RouteView.
        load({board},
             {.makeView = []() -> std::unique_ptr<bot::HeadlessView> { return std::make_unique<RouteView>(); }});
        auto& view = static_cast<RouteView&>(match->view());
        view.board = &match->board();
        settle();
        EXPECT_EQ(view.played, routes);
    }
}

TEST_F(TurnTest, NewPiecesNeverArriveInAMatch) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // All 20 cells are filled from above. The goal makes a cleared match of colour 1 show up
        // in collected().
        start({.board = "- - - - - / - - - - - / - - - - - / - - - - -",
               .goals = {{"ELEMENT_01", 1}},
               .colors = "1,2,3,4"},
              {.seed = seed});
        EXPECT_EQ(count(SIMPLE), 20);
        EXPECT_EQ(collected(), 0);
    }
}

TEST_F(TurnTest, ASpawnWhereEveryColourMatchesStillEnds) {
    // With a single colour no choice of new pieces avoids a match, so the spawn must accept one.
    // The test stops at the first collected piece because every refill of the three cells matches
    // again.
    load({.board = "- - - / u u u", .goals = {{"ELEMENT_01", 1}}, .colors = "1"}, {.oneColourAllowed = true});
    runUntil([&] { return collected() > 0; });
}

TEST_F(TurnTest, TheLevelsSpawnRuleSendsItsElementUpToItsLimit) {
    // Five gaps: two take the turtles that the limit allows, the other three get simple pieces.
    start({.board = "- - - - - / ^ c c c c", .dropDowns = {{"ELEMENT_TURTLE", 2, 100}}});
    EXPECT_EQ(count(SINKER_TURTLE), 2);
    EXPECT_EQ(count(SIMPLE), 3);
}

TEST_F(TurnTest, AKakaposClimbIsPlayedAndTheBoardFillsAfterIt) {
    start({". u u u u / c u u u u / K0 u u u u / u .1 .1 .2 KF1 / ^ t u u u / u u u u u"});
    // KF1 completes the line with the two .1 pieces beside it. The kakapo climbs from (2, 0) to
    // (1, 0), where the coconut stood.
    swap({3, 4}, {3, 3});
    EXPECT_EQ(typeAt({1, 0}), KAKAPO);
    EXPECT_EQ(typeAt({3, 1}), BLOCKER_COCOS) << "the coconut that it has passed rolls into the gap";
}

TEST_F(TurnTest, ABoardWithoutAMoveIsShuffledUntilItHasOne) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        // No swap here can line up three alike. One shuffle must leave a board with a legal move
        // but no ready match, and the coconut must keep its cell.
        start({"u u u u u / .1 .2 .1 .2 .1 / u u u u u / c u .3 u .4"}, {.seed = seed});
        EXPECT_EQ(match->view().shuffleCount, 1);
        EXPECT_EQ(match->result(), GameResult::DEFAULT);
        EXPECT_FALSE(grid().hasInstantMatches());
        EXPECT_THAT(bot::legalMoves(grid()), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(typeAt({3, 0}), BLOCKER_COCOS);
    }
}

TEST_F(TurnTest, TheLevelEndsWhenNoShuffleHelps) {
    // Four different colours can never make three alike in any order, and the second board has no
    // simple piece to shuffle.
    for (const char* board : {".1 .2 .3 .4", "c u"}) {
        start({board});
        EXPECT_EQ(match->result(), GameResult::NO_MORE_AVAILABLE_SHUFFLES) << board;
        EXPECT_FALSE(grid().IsEnabled());
    }
}

TEST_F(TurnTest, TheWatchdogEndsALastTurnWhoseReportIsLost) {
    start({.board = kOneMatch, .moves = 1});
    // Nothing reports this element as finished, so the turn cannot end by itself. The result is
    // still open after four seconds and set by the fifth.
    top({3, 3})->SetElementActive();
    ASSERT_TRUE(match->swap({1, 3}, {1, 2}));
    match->wait(4);
    EXPECT_EQ(match->result(), GameResult::DEFAULT);
    match->wait(1);
    EXPECT_EQ(match->result(), GameResult::OUT_OF_MOVES);
    // Taking the messages out leaves the log of problems empty.
    EXPECT_THAT(std::exchange(logged.problems, {}), ElementsAre(testing::HasSubstr("stalled")));
}

TEST_F(TurnTest, TheWatchdogSitsOutAWholeBoardPouringThroughOneColumn) {
    // Stone heads fill ten of the eleven columns in the top three rows, so all 6 x 11 = 66 gaps
    // are fed through column 5 once the rocket has opened it.
    std::string board = "u u u u u . u u u u u / u u u u u ^ u u u u u / u u u u u b u u u u u";
    for (int row = 0; row < 6; ++row) board += " / - - - - - - - - - - -";
    start({.board = board, .moves = 1});
    tap({1, 5});
    EXPECT_EQ(match->result(), GameResult::OUT_OF_MOVES);
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

TEST_F(TurnTest, TheWatchdogSitsOutALongRainbow) {
    std::string board = "u u u u u u u u u u u / r t u u u u u u u u u";
    for (int row = 0; row < 7; ++row) {
        board += row % 2 ? " / u .1 u .1 u .1 u .1 u .1 u" : " / .1 u .1 u .1 u .1 u .1 u .1";
    }
    // Four rows hold six pieces and three rows hold five: 24 + 15 = 39, exactly the goal. The
    // single move wins only if the rainbow reaches every one of them before the turn is ended.
    start({.board = board, .moves = 1, .goals = {{"ELEMENT_01", 39}}, .colors = "1"}, {.oneColourAllowed = true});
    tap({1, 0});
    EXPECT_EQ(match->result(), GameResult::WIN);
}

}  // namespace
}  // namespace quillo
