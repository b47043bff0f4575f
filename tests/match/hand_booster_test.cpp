/*
 * Covers the hand boosters from selection to effect: which cells they hit, what they cost, which
 * targets they accept and when a use is refused. Most tests lay special pieces on a board of
 * stones, use a booster by tap or through useHandBooster, let the board settle, and then compare a
 * map of the hits or the remaining stock. A use stays in flight until the board settles, and
 * several tests depend on what happens in between.
 */
#include "board/element_kinds.h"
#include "match/hand_boosters/hand_booster_assets.h"
#include "match/hand_boosters/hand_booster_select_command.h"
#include "match/hand_boosters/hand_booster_selection.h"
#include "match/hand_boosters/hand_booster_sync_command.h"
#include "match/match_test.h"
#include "match/turns/element_touch_command.h"

namespace quillo {
namespace {

using enum BoosterType;

class HandBoosterTest : public MatchTest {
protected:
    // Neither row 4 nor column 4 crosses the first-column pair or (5, 2), so a BRUSH cross on the
    // target leaves those cells alone.
    static constexpr CellRC kTarget{4, 4};

    /// The rocket and the turtle in the first column are a spare move.
    void startWith(const char* target, const char* other = "n3") {
        // The goal of 9 is more than these boards can supply at the start, so a single use does
        // not win the level.
        start({.board = stoneBoard({{{1, 0}, "^"}, {{2, 0}, "t"}, {kTarget, target}, {{5, 2}, other}}),
               .goals = {{"ELEMENT_01", 9}}},
              {.handBoosters = 2});
    }

    void select(BoosterType type) { match->get<HandBoosterSelectCommand>().Execute(type); }
    BoosterType selected() { return match->get<HandBoosterSelection>().Value(); }
    int stock(BoosterType type) { return match->player().GetBoosterAsset(type); }
};

TEST_F(HandBoosterTest, AUseHitsItsShapeAndCostsOneBoosterButNoMove) {
    const std::pair<BoosterType, const char*> cases[] = {
        {HUMMER, "....... o...... o...... ....... ....x.. ....... ......."},
        {BRUSH, "....x.. o...x.. o...x.. ....x.. xxxxxxx ....x.. ....x.."},
    };
    for (const auto& [type, hits] : cases) {
        startWith("n3");
        select(type);
        tap(kTarget);
        // The map has one group per row: x is a stone that was hit, a dot one that was not, and o
        // a cell that held something other than a stone.
        EXPECT_EQ(stoneHits(), hits);
        EXPECT_EQ(stock(type), 1);
        // The amount in the assets object and the player's own stock must both fall from 2 to 1.
        EXPECT_EQ(match->get<HandBoosterAssets>().Get(type)->Amount(), 1);
        EXPECT_EQ(selected(), NONE);
        EXPECT_EQ(match->player().Moves, 10);
    }
}

TEST_F(HandBoosterTest, TheBowlClearsTheColourOfItsTargetOrCopiesABooster) {
    startWith(".1", ".1");
    ASSERT_TRUE(match->useHandBooster(BOWL, kTarget));
    settle();
    EXPECT_EQ(collected(), 2);

    // Here the target is a booster, and the lone .1 at (5, 2) becomes a copy of it. Both go off,
    // so the map shows a ring of eight hits around (1, 5) and another around (5, 2).
    start({.board = stoneBoard({{{1, 0}, "^"}, {{2, 0}, "t"}, {{1, 5}, "o"}, {{5, 2}, ".1"}}), .colors = "1"},
          {.handBoosters = 1, .oneColourAllowed = true});
    ASSERT_TRUE(match->useHandBooster(BOWL, {1, 5}));
    settle();
    EXPECT_EQ(stoneHits(), "....xxx o...xox o...xxx ....... .xxx... .xox... .xxx...");
    EXPECT_TRUE(grid().IsEnabled());
}

TEST_F(HandBoosterTest, EachAcceptsOnlyWhatItCanWorkOn) {
    struct Case {
        const char* target;
        bool hammer;
        bool bowl;
    };
    // In this table the bowl accepts nothing that the hammer refuses. FL and FL1 differ only in
    // state, yet only the first can be hit.
    const Case cases[] = {{".1", true, true},  {"^", true, true},   {"i1", true, true},  {"r", true, false},
                          {"O1", true, false}, {"b", true, false},  {"FL", true, false}, {"FL1", false, false},
                          {"t", false, false}, {"s", false, false}, {"u", false, false}, {"f", false, false}};
    for (const auto& [target, hammer, bowl] : cases) {
        // The unlit torch keeps a lit one from being collected.
        startWith(target, "FL");
        EXPECT_EQ(ElementTouchCommand::CanActivateHandBooster(HUMMER, *top(kTarget)), hammer) << target;
        EXPECT_EQ(ElementTouchCommand::CanActivateHandBooster(BOWL, *top(kTarget)), bowl) << target;
    }
}

TEST_F(HandBoosterTest, ASecondUseIsRefusedUntilTheFirstHasLanded) {
    startWith("n3");
    ASSERT_TRUE(match->useHandBooster(HUMMER, kTarget));
    EXPECT_FALSE(match->useHandBooster(HUMMER, {6, 6}));
    EXPECT_FALSE(match->useHandBooster(BRUSH, {6, 6}));
    settle();
    EXPECT_EQ(stoneHits(), "....... o...... o...... ....... ....x.. ....... .......");
    // Two of each make 4, and only the first use is paid for, which leaves 3. The refused ones
    // cost nothing.
    EXPECT_EQ(stock(HUMMER) + stock(BRUSH), 3);
    EXPECT_TRUE(match->useHandBooster(HUMMER, {6, 6}));
}

TEST_F(HandBoosterTest, TheHammerFollowsItsTargetAndSparesWhatTakesItsPlace) {
    start({"u u u u u / .1 .1 .2 .1 u / u u u u u / ^ c u u u"}, {.handBoosters = 2});
    // The hammer is aimed at the .2. The swap carries that piece to (1, 3) and matches the three
    // .1 pieces, so the hammer must follow it there for no simple piece to remain.
    ASSERT_TRUE(match->useHandBooster(HUMMER, {1, 2}));
    swap({1, 2}, {1, 3});
    EXPECT_EQ(count(ElementType::SIMPLE), 0);

    start({"u u u u u / .1 .1 .2 .1 u / u u u u u / ^ c u u u"}, {.handBoosters = 2});
    // Now the target is the .1 at (1, 3), which leaves with the match. The .2 that takes its cell
    // must survive.
    ASSERT_TRUE(match->useHandBooster(HUMMER, {1, 3}));
    swap({1, 2}, {1, 3});
    EXPECT_EQ(typeAt({1, 3}), ElementType::SIMPLE);
}

TEST_F(HandBoosterTest, SelectingTogglesAndAnEmptyStockLeadsToTheShop) {
    start({"^ c"}, {.levelNumber = 16, .handBoosters = 1});
    select(HUMMER);
    select(BRUSH);
    EXPECT_EQ(selected(), BRUSH);
    select(BOWL);
    // A refused selection leaves the earlier one in place instead of clearing it.
    EXPECT_EQ(selected(), BRUSH) << "the bowl is not offered yet";
    select(BRUSH);
    EXPECT_EQ(selected(), NONE);
    EXPECT_FALSE(match->view().shop);

    match->player().SetBoosterAsset(HUMMER, 0);
    // The stock was changed directly on the player, so the sync command runs before the selection
    // is tried.
    match->get<HandBoosterSyncCommand>().Execute(HUMMER);
    select(HUMMER);
    EXPECT_EQ(selected(), NONE);
    EXPECT_EQ(match->view().shop, HUMMER);
}

TEST_F(HandBoosterTest, NoneCanBePickedUpWhileATutorialAsksForSomethingElse) {
    start({"^ c"}, {.levelNumber = 6, .handBoosters = 1});
    select(HUMMER);
    EXPECT_EQ(selected(), NONE);
    // The same selection is tried before and after closing, so only the tutorial can account for
    // the refusal.
    match->view().closeTutorial();
    select(HUMMER);
    EXPECT_EQ(selected(), HUMMER);
}

}  // namespace
}  // namespace quillo
