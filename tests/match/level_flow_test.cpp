/*
 * Plays whole levels under the real rules, without views, and checks what surrounds the turns:
 * boosters chosen beforehand, pay for a win, the offer after a last move, and tutorials with their
 * gifts. A test begins its match with start, which settles the board, or with load when it must
 * act before that. The swap and tap helpers play a full turn and check the board, while calls on
 * the match itself may be refused and return false. What the rules would show is read back from
 * match->view(), and what they pay from match->player(). Problems left in the log fail a test at
 * its end, so an expected one must be taken out.
 */
#include <limits>

#include "board/element_kinds.h"
#include "board/level/level_config.h"
#include "match/level/level_setup_command.h"
#include "match/match_test.h"
#include "match/tutorial/tutorial_data.h"
#include "platform/analytics.h"
#include "platform/preferences.h"

namespace quillo {
namespace {

using enum BoosterType;
using testing::ElementsAre;
using testing::IsEmpty;

using LevelFlowTest = MatchTest;

// The swap of (1, 3) and (1, 2) turns .1 .1 .2 .1 into .1 .1 .1 .2, so it collects exactly three
// of ELEMENT_01. Goals of 3 and 4 in the tests below are thus just met and just missed.
constexpr const char* kOneMatch = "u u u u u / .1 .1 .2 .1 u / u u u u u / ^ t u u u / u u u u u";
constexpr int kLargest = std::numeric_limits<int>::max();

TEST_F(LevelFlowTest, PreLevelBoostersAreAppliedAndPaidFor) {
    const std::vector kinds{PRE_LEVEL_EXTRA_MOVES, AD_LEVEL_EXTRA_MOVES, PRE_LEVEL_STRIPE_BOMBS,
                            PRE_LEVEL_SUPER_COLORS};
    start({kOneMatch}, {.preLevelBoosters = kinds});
    // A level has ten moves unless told otherwise, so the two extra-move boosters add seven
    // between them.
    EXPECT_EQ(match->view().shownMoves, 17);
    // One rocket is on the board from the start. The booster turns three of the four coloured
    // pieces into rockets, which leaves one for the super colours.
    EXPECT_EQ(count(ElementType::BOOSTER_STRIPE_HORIZONTAL) + count(ElementType::BOOSTER_STRIPE_VERTICAL), 1 + 3);
    EXPECT_EQ(count(ElementType::BOOSTER_SUPER_COLOR), 1) << "only one of the four pieces was left for them";
    // The settings stock one of a kind that is chosen: the next test applies nothing and still
    // finds one.
    for (const BoosterType kind : kinds) EXPECT_EQ(match->player().GetBoosterAsset(kind), 0);
    EXPECT_THAT(match->player().GetPreLevelBoosterList(), IsEmpty());
}

TEST_F(LevelFlowTest, PreLevelBoostersThatCannotBeAppliedAreKept) {
    const std::vector kinds{PRE_LEVEL_SUPER_DIAGONALS, PRE_LEVEL_STRIPE_BOMBS, PRE_LEVEL_SUPER_COLORS};
    // The board has no plain coloured piece that a booster could replace. The stock stays, but the
    // list of choices is emptied all the same, so the choice does not carry over to a later level.
    start({"^ c"}, {.preLevelBoosters = kinds});
    for (const BoosterType kind : kinds) EXPECT_EQ(match->player().GetBoosterAsset(kind), 1);
    EXPECT_THAT(match->player().GetPreLevelBoosterList(), IsEmpty());
    EXPECT_EQ(match->view().hintCount, 1);
}

TEST_F(LevelFlowTest, APreLevelPickThatIsMatchedDuringItsWaitIsSkipped) {
    // Uses load, not start: settling would let the booster finish before the swap could interfere.
    load({"u u u u / .1 .1 c .1 / u u u u / ^ t u u / u u u u"}, {.preLevelBoosters = {PRE_LEVEL_SUPER_COLORS}});
    match->wait(1.25f);
    // Moves c out of the row, so that the three .1 pieces, the only ones the booster could have
    // picked, are matched and gone when its wait ends.
    swap({1, 3}, {1, 2});
    EXPECT_EQ(count(ElementType::BOOSTER_SUPER_COLOR), 0);
}

TEST_F(LevelFlowTest, ALevelWithoutABoardIsLeftUnpaid) {
    TestLevel level{.board = ". . / . .", .goals = {{"ELEMENT_01", 3}}, .reward = 40};
    std::string json = level.json();
    // Cuts the four cells of the two by two layout down to one. If the text were not found,
    // replace would throw std::out_of_range, so the test cannot go on with an undamaged level.
    json.replace(json.find(".,.,.,."), 7, ".");
    match.emplace(json);
    match->wait(3);
    EXPECT_TRUE(match->view().wasUnplayable);
    EXPECT_EQ(match->result(), GameResult::DEFAULT);
    EXPECT_EQ(match->player().Coins(), 1000);
    // Takes the expected problem out of the log; left there, it would fail the test in TearDown.
    EXPECT_THAT(std::exchange(logged.problems, {}), ElementsAre(testing::HasSubstr("cannot start")));
}

TEST_F(LevelFlowTest, AWinPaysAndOpensTheNextLevel) {
    start({.board = kOneMatch, .moves = 8, .goals = {{"ELEMENT_01", 3}}, .reward = 40}, {.levelNumber = 3});
    match->view().beans = 6;
    swap({1, 3}, {1, 2});

    const Player& player = match->player();
    // Starting coins, the reward, and five coins for each of the seven moves left from eight: 1000
    // + 40 + 35 = 1075.
    EXPECT_EQ(player.Coins(), 1000 + 40 + 5 * 7);
    EXPECT_EQ(player.BeanAmount(), 6);
    EXPECT_EQ(player.GetScore(3), 0);
    EXPECT_EQ(player.GetStars(3), 0);
    EXPECT_TRUE(player.SuccessfullyBeatLastLevel);
    // Already names the level after the one just won, which is where the player continues.
    EXPECT_EQ(platform::prefs().getInt("LastPlayedLevelNumber"), 4);
    EXPECT_THAT(match->view().win, testing::Optional(testing::FieldsAre(3, 40, 7, 6)));
    EXPECT_THAT(platform::analytics().reports(), ElementsAre("finish level 3"));
    EXPECT_FALSE(grid().IsEnabled());
}

TEST_F(LevelFlowTest, TheLastMoveWinsOrOffersMore) {
    // The swap spends the only move and meets the goal at once. The goal has to count first, or
    // this would end as out of moves.
    start({.board = kOneMatch, .moves = 1, .goals = {{"ELEMENT_01", 3}}});
    swap({1, 3}, {1, 2});
    EXPECT_EQ(match->result(), GameResult::WIN);

    // The same swap now collects three of four, so the match makes an offer. Reward and beans stay
    // unpaid while the offer stands.
    start({.board = kOneMatch, .moves = 1, .goals = {{"ELEMENT_01", 4}}, .reward = 40});
    match->view().beans = 6;
    swap({1, 3}, {1, 2});
    ASSERT_TRUE(match->view().offer);
    EXPECT_EQ(match->view().offer->price, 30);
    EXPECT_EQ(match->view().offer->objective.goals.at(0).fact, 3);
    EXPECT_EQ(match->view().offer->beans, 6);
    EXPECT_EQ(match->player().Coins(), 1000);
    EXPECT_EQ(match->player().BeanAmount(), 0);
}

TEST_F(LevelFlowTest, SumsAndPricesStopAtTheLargestNumber) {
    // The price is 30 doubled for each earlier purchase. After 26 it is 2,013,265,920, which still
    // fits an int; after 27 it would be 4,026,531,840, so 27 is the first to stop at the limit. 64
    // also covers a count at which a plain shift of a 64-bit number is undefined.
    for (const auto [purchases, price] : {std::pair{0, 30}, {1, 60}, {3, 240}, {27, kLargest}, {64, kLargest}}) {
        EXPECT_EQ(extraMovesPrice(purchases), price);
    }
    start({.board = kOneMatch, .goals = {{"ELEMENT_01", 3}}, .reward = kLargest});
    // With the reward already at the limit, the coins for the moves left would overflow in their
    // own product too, not only in the sum.
    match->player().Moves = kLargest;
    match->player().SetBeanAmount(kLargest);
    match->view().beans = 1;
    swap({1, 3}, {1, 2});
    EXPECT_EQ(match->player().Coins(), kLargest);
    EXPECT_EQ(match->player().BeanAmount(), kLargest);
}

/// The cells that the tutorial of level 2 works on, and two other moves: in the top row, and the rocket in the corner.
constexpr const char* kRocketLesson =
    "^ t u .3 .3 .4 .3 u u / u u u u u u u u u / u u u u u u u t u / u u u u u u u .5 u / "
    "u .1 u u u u u .5 u / .1 .2 .1 .1 u u .5 .6 u / u u u u u u u .5 u / u u u u u u u u u";

TEST_F(LevelFlowTest, ATutorialLetsOnlyItsOwnTurnPassStepByStep) {
    start({kRocketLesson}, {.levelNumber = 2, .handBoosters = 1});
    const auto text = [&] { return match->view().activeTutorialStep()->txtHint; };
    EXPECT_EQ(text(), "Match 4 of a kind to make a rocket!");
    EXPECT_EQ(match->view().hintCount, 0);
    // This swap would line up three .3 pieces, and the tap below is on a rocket. Both are refused
    // only because the lesson asks for another turn.
    EXPECT_FALSE(match->swap({0, 5}, {0, 6}));
    EXPECT_FALSE(match->tap({0, 0}));

    swap({5, 1}, {4, 1});
    EXPECT_EQ(text(), "To activate a rocket, try tapping on it!");
    EXPECT_FALSE(match->tap({0, 0}));
    tap({5, 1});
    // Lines up four .5 pieces in column 7 and leaves a rocket at (5, 7). It drops to (6, 7) when
    // the piece below it is cleared, which is why the next swap starts there.
    swap({5, 6}, {5, 7});
    swap({6, 7}, {5, 7});
    EXPECT_EQ(match->view().activeTutorialStep()->txtButton, "OK");
    // All turns of the lesson are done, but its last step waits for the button and blocks the
    // board until it is closed.
    EXPECT_FALSE(match->swap({0, 5}, {0, 6}));
    match->view().closeTutorial();
    EXPECT_TRUE(match->swap({0, 5}, {0, 6}));
}

TEST_F(LevelFlowTest, ATutorialAndItsGiftComeOnce) {
    for (const auto [level, gift] : {std::pair{5, HUMMER}, {7, BRUSH}}) {
        start({kOneMatch}, {.levelNumber = level});
        EXPECT_EQ(match->player().GetBoosterAsset(gift), 3);
        match->view().closeTutorial();

        auto& setup = match->get<LevelSetupCommand>();
        setup.CheckTutorials(level);
        EXPECT_FALSE(match->view().hasTutorial());
        // Forgetting that the tutorial was viewed brings the tutorial back but not the gift, so
        // the gift must not depend on this key alone.
        platform::prefs().deleteKey("TutorialViewed_" + std::to_string(level));
        setup.CheckTutorials(level);
        EXPECT_TRUE(match->view().hasTutorial());
        EXPECT_EQ(match->player().GetBoosterAsset(gift), 3);
    }
}

// Levels 12 and 52 trade subjects: whichever group the player is in, one introduces the lights and
// the other the flower trays.
TEST_F(LevelFlowTest, TheTestGroupMeetsLightsAndFlowerTraysInTheOtherOrder) {
    for (const auto [level, isTester, subject] : {std::tuple{12, false, "lights"},
                                                  {52, false, "flower tray"},
                                                  {12, true, "flower tray"},
                                                  {52, true, "lights"}}) {
        start({kOneMatch}, {.levelNumber = level, .isLevelTester = isTester});
        EXPECT_THAT(match->view().activeTutorialStep()->txtHint, testing::HasSubstr(subject));
    }
}

}  // namespace
}  // namespace quillo
