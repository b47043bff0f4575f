/*
 * Plays short scripts of hits, matches and turns on small boards written as text, then compares
 * the board's printed picture, the count of one goal and a consistency check. Table rows feed one
 * parameterised test, which plays each row on a new board under both timings, so no rule may
 * depend on when the view reports. The tests after it cover what one fixed picture can't: draws
 * gathered over many boards, spawn conditions, messages to the view and the path of a coupon. They
 * drive the mechanics directly and share the picture and consistency helpers with the table.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/level/level_config.h"
#include "board/mechanics/mechanics.h"
#include "board_test.h"
#include "support/board/board_consistency.h"

namespace quillo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using enum ElementType;
using Step = std::function<void(TestBoard&)>;

Step blast(int row = 0, int column = 0) {
    return [=](TestBoard& board) { board.blast({row, column}); };
}
Step side(int row = 0, int column = 0, ElementColor color = ElementColor::RED) {
    return [=](TestBoard& board) { board.hitFromSide({row, column}, color); };
}
// A piece wider than one cell is struck here through its top left cell, although the board text
// names it in its top right one: "- BUCSHF10602" fills both cells.
Step sideIn(int color) {
    return side(0, 0, static_cast<ElementColor>(color));
}
// These must stay above kRules, whose rows copy them: globals in one file are built in order of
// definition.
const Step match = &TestBoard::hitMatches;
const Step turn = &TestBoard::nextTurn;
const Step pass = &TestBoard::settle;

/// Nothing falls in these, and the level's only colour is blue.
struct RuleCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Cells are parted by spaces and rows by "/", top row first; "-" is an empty cell and "_" a
    // hole.
    const char* before;
    std::vector<Step> steps;
    // Compared as plain text, so it needs the spelling that picture() prints: a piece in ice is
    // given as ".1y" in before but printed as "y[.1]".
    const char* after;
    // A row that names no goal still has its count checked, and that must stay 0.
    ElementType goal = NONE;
    int collected = 0;
};

// Take AMatchStrikesEachNeighbourOnce: the second row and the first column match together and
// leave the booster "o" at the bottom of the column. The bush at row 2, column 1 touches both
// arms, one above it and one to its left, yet drops only from b2 to b1. Steps run in the order
// listed, and a mechanic that acts at the end of a turn shows its result only after a turn step.
const RuleCase kRules[] = {
    {"OnlyAMatchOfItsOwnOrABoosterClearsAPiece", ".1 .2", {side(), blast(0, 1)}, ".1 -"},
    {"AMatchDoesNotSetOffABooster", "> o", {side(), blast(0, 1)}, "> -", BOOSTER_SQUARE, 1},
    {"AMatchStrikesEachNeighbourOnce",
     "b2 b2 u / .1 .1 .1 / .1 b2 u / .1 u u",
     {match},
     "b1 b1 u / - - - / - b1 u / o u u"},
    {"BlockersTakeAHitMoreThanTheirCharge",
     "b2 n1 STNDBL0",
     {side(), blast(), side(0, 1), side(0, 2)},
     "b0 n0 -",
     STONE_ROCK,
     1},
    {"AStoneHeadStays", "u", {side(), blast()}, "u", BLOCKER_STONE_HEAD, 0},
    {"SteelYieldsOnlyToBoosters",
     "SELPLA SELPLA .1l .2l",
     {side(), blast(0, 1), side(0, 2), blast(0, 3)},
     "SELPLA - l[.1] .2",
     STEEL_PLATE,
     1},
    {"AColourFlowerLosesEachPetalOnce", "f", {sideIn(1), sideIn(1), blast(), sideIn(4)}, "f4"},
    {"AColourFlowerGoesWithItsLastPetal",
     "f",
     {sideIn(1), sideIn(2), sideIn(3), sideIn(4), sideIn(5), sideIn(6)},
     "-",
     COLOR_FLOWER,
     1},
    {"ACrystalIsChargedByItsColour", "O1 O2", {side(), side(0, 1)}, "O0 O1"},
    {"ACrystalGoesInItsOwnBlast", ".3 O1 b1 .3", {side(0, 1), blast(0, 1)}, "- - b0 .3", CHARGING_CRYSTAL, 1},
    {"CrystalsSetEachOtherOff", "O1 O2", {blast(), blast(0, 1), blast()}, "- -", CHARGING_CRYSTAL, 2},
    {"AColourChangerTakesALevelColour", "i1", {turn}, "i6"},

    {"ACageFreesWhatItHolds", ".1p pa p", {side(), blast(0, 1), side(0, 2)}, ".1 a -", CAGE, 3},
    {"AChainIgnoresMatchesBesideIt", ".1JP0", {side()}, "JP0[.1]"},
    {"AChainBreaksInAMatchAndStrikesNoNeighbour", ".1 .1 .1JP0 b1", {match}, "- - .1 b1", JELLY_CHAIN, 1},
    {"IceSpreadsToAPlainPiece", "i6 .1y .2 .3", {turn}, "i6 y[.1] y[.2] .3"},
    {"NewIceSpreadsOn", "z .2 .3", {turn, turn}, "z y[.2] y[.3]"},
    {"BreakingIceStopsItForATurn", ".1y .2y .3", {side(), turn}, ".1 y[.2] .3", ICE, 1},
    {"HittingAGeneratorStopsIceForOneTurn", "z .2 .3", {side(), turn, turn}, "z y[.2] .3"},

    {"JellyIsStruckByPiecesCoconutsAndBoosters",
     ".1j1 cj0 bj0 oj0",
     {blast(), blast(0, 1), blast(0, 2), blast(0, 3)},
     "j0 - j0 -",
     JELLY,
     2},
    {"GrassGrowsOnBareFloorUnderAMatch", ".1SPRDJ .1 .1j1 .2", {match}, "SPRDJ SPRDJ j0 .2", SPREADING_GRASS, 2},
    {"GrassBesideAMatchDoesNotGrow", ".1 .1 .1 .2SPRDJ", {match}, "- - - .2SPRDJ", SPREADING_GRASS, 1},
    {"ACalendarWaitsUnderACagedBush", "bp CA22 / - u", {turn, side(), turn}, "b0CA22 CA22 / CA22 uCA22", CALENDAR, 0},
    {"ACalendarGoesAtTheEndOfTheTurn", "n CA22 / - u", {side(), turn}, "- - / - u", CALENDAR, 1},
    {"BeesLeaveHoneyOnBareFloor", "a a aj1", {match}, "h h j0", BEE, 3},
    {"HoneyIsCollectedFromAbove", ".1h bh", {blast(), blast(0, 1)}, "- h", BEE_HONEY, 1},

    {"SinkersAreCollectedInTheLowestCell", "t t s / _ .1 _", {pass}, "- t - / _ .1 _", SINKER_TURTLE, 1},
    {"HitsDoNothingToTravellers",
     "t k u / u u K / q1 u u",
     {blast(), blast(0, 1), blast(1, 2), blast(2, 0), side(2, 0)},
     "t k u / u u K / q1 u u"},
    {"EggsEndInANestOrAtTheBottom", "k k k / q0 _ q3", {pass}, "- - - / q1 _ q3", EGG, 3},
    {"AFullNestGoesAtTheEndOfTheTurn", "k k / q2 q1", {turn}, "- - / - q2", EGG_NEST, 1},
    {"ANestThatStartsFullWaitsForAnEgg", "q3", {turn}, "q3"},
    {"ButterfliesClimb",
     "u .2 - .3 / u .4 - _ / LEPERA1 LEPERA2 LEPERA3 LEPERA4",
     {turn},
     "u .2 - LEPERA4 / u LEPERA2 LEPERA3 _ / LEPERA1 .4 - .3"},
    {"AButterflyEscapesUncountedInTheNextTurn", ".2 / LEPERA1", {turn, pass}, "- / .2", BUTTERFLY, 0},
    {"AMatchCatchesAButterfly", "u u u / .1 LEPERA1 .1", {match}, "u u u / - - -", BUTTERFLY, 1},
    {"EachFeatherLiftsAKakapo", ".2 u / .3 KF1 / .4 KF1 / K .1", {match}, ".2 u / K - / .3 - / .4 -"},
    {"AKakapoIsCollectedAtTheTop", ".2 KF1 / K2 u", {blast(0, 1)}, "- - / .2 u", KAKAPO, 1},
    {"AKakapoClimbsPastTheFeatherThatLiftsIt", "u / KF1 / K", {blast(1, 0)}, "u / K / -", KAKAPO_FEATHER, 1},

    {"ADrumGivesForEveryHit", "d", {side(), blast(), side()}, "d", BLOCKER_DJEMBE_DRUM, 3},
    {"ADrumWithoutAGoalDoesNotHoldUpTheTurn", "d", {side()}, "d"},
    {"AChestGivesForEverySecondHit", "CH1", {side(), side(), side(), side(), side()}, "CH0", CHEST, 2},
    {"APlateIsHitOnAnyOfItsCells",
     "- FRUPLA / - -",
     {side(), side(1, 0)},
     "FRUPLA3 FRUPLA3 / FRUPLA3 FRUPLA3",
     FRUIT_PLATE,
     2},
    {"APlateGivesSix", "- FRUPLA / - -", {side(), side(), side(), side(), side(), side()}, "- - / - -", FRUIT_PLATE, 6},
    {"AJarGivesThree", "FIFYJA", {side(), blast(), side()}, "-", FIREFLY, 3},
    {"AShelfGivesTheBookOfAMatchsColour",
     "- BUCSHF10602",
     {sideIn(6), sideIn(5), sideIn(6)},
     "BUCSHF2 BUCSHF2",
     BOOK,
     1},
    {"AShelfGoesWithItsLastBook", "- BUCSHF10602", {blast(), sideIn(1), blast(), sideIn(2)}, "- -", BOOK, 3},
    {"ASafeBoxGivesARingWhenOpen", "SPHBXS", {side(), blast(), side()}, "SPHBXS0", SAFEBOX_RING, 1},

    {"AClamWaitsForItsSecondHit", "m1 .1", {side(), turn}, "m0 .1"},
    {"AClamSpreadsOnceAtTheEndOfTheTurn", "m0 .1 i6 .2BUBBLE", {side(), side(), turn}, "m1 e i6 e", BUBBLE, 0},
    {"AGeyserRechargesWithNowhereToSpread", "- GSR / - -", {side(), side(), side(), turn}, "GSR2 GSR2 / GSR2 GSR2"},
    {"ASpongeWrapsFreePiecesAtTheThirdHit",
     "- BUBSPNG .1 / - - .2BUBBLE",
     {side(), side(), side()},
     "BUBSPNG2 BUBSPNG2 .1[BUBBLE] / BUBSPNG2 BUBSPNG2 .2[BUBBLE]",
     BUBBLE,
     0},
    {"ABubbleIsCollectedWithItsPiece", ".1 .1BUBBLE .1 .2BUBBLE", {match}, "- - - .2[BUBBLE]", BUBBLE, 1},

    {"AFlowerGrowsBackUnlessItWasHit",
     "g0 g1 g2 g0",
     {side(0, 1), side(0, 3), turn},
     "g1 g0 g2 -",
     BLOCKER_CHARGING_FLOWER,
     1},
    {"ALanternStaysLitForOneMoreTurn", "PAPLLA1 PAPLLB0", {side(), turn}, "PAPLL0 PAPLL1"},
    {"ALitLanternIsCollected", "PAPLLR1", {side(), turn, side()}, "-", PAPER_LANTERN_LAMP, 1},
    {"TorchesWaitForEachOther", "FL FL1 FL", {side(), blast(), blast(0, 1), turn}, "FL0 FL0 FL1", TORCH, 0},
    {"TorchesGoTogether", "FL FL1 FL", {side(), turn, side(0, 2), turn}, "- - -", TORCH, 3},
    {"ASpiderHopsToAPlankNoWeaker", "PLN0 SPDPLN1 PLN2", {turn, turn}, "PLN0 PLN1 PLN2[SPD]"},
    {"ABrokenPlankDropsItsSpider", "SPDPLN1", {side(), side()}, "SPD", SPIDER_PLANK, 1},
    {"ASpiderOffItsPlankIsCollected", "SPDPLN0", {side(), side(), turn}, "-", SPIDER, 1},

    {"IcePassesOverPiecesThatAClamHasReserved", "m0 z .1", {side(), turn}, "m1 z e"},
};

class ElementRuleTest : public BoardTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(ElementRuleTest, HoldsWheneverTheViewReports) {
    const RuleCase& rule = GetParam();
    for (const Timing timing : {Timing::AtOnce, Timing::Later}) {
        SCOPED_TRACE(timing == Timing::AtOnce ? "reports at once" : "reports later");
        LevelObjectiveInterface& objective = LevelConfig::current().Objective();
        // The objective belongs to the shared current level and outlives each board, so the count
        // from the first timing must not reach the second.
        objective.clear();
        // 99 is far above the highest count in the table, 6, so no row reaches its goal while its
        // steps run.
        objective.setGoal({rule.goal}, 99);

        // With 6 as the only colour a random pick has one outcome, which is why i1 can be expected
        // to turn into i6.
        TestBoard board(rule.before, timing, {6});
        for (const Step& step : rule.steps) step(board);
        EXPECT_EQ(board.picture(), rule.after);
        EXPECT_EQ(objective.Goals().front().ToGoalData().fact, rule.collected);
        EXPECT_EQ(findInconsistencies(board), "");
    }
}

// With no prefix, a row appears as ElementRuleTest.HoldsWheneverTheViewReports/AStoneHeadStays.
INSTANTIATE_TEST_SUITE_P(, ElementRuleTest, testing::ValuesIn(kRules),
                         [](const auto& info) { return info.param.name; });

// Each change carries the colour taken now and, in its option, the colour announced for the next
// turn. The first turn only supplies an announcement to start from. Three colours are needed,
// since with one the promise could not be broken.
TEST_F(BoardTest, AColourChangerTakesTheColourItAnnounced) {
    TestBoard board("i1", Timing::Later, {1, 2, 3});
    board.nextTurn();
    for (int turns = 0; turns < 10; ++turns) {
        const int announced = board.screen.changes.back().option.elementColor;
        board.nextTurn();
        EXPECT_EQ(board.screen.changes.back().color, announced);
    }
}

// Equal sets mean that each listed content turned up at least once in forty boxes and nothing else
// did. At probability 0 that is always "c", at 1 one of the three boosters.
TEST_F(BoardTest, ASurpriseBoxHoldsWhatTheLevelsOddsSay) {
    for (const auto& [probability, contents] :
         {std::pair<float, std::set<std::string>>{0, {"c"}}, {1, {">", "^", "o"}}}) {
        std::set<std::string> seen;
        for (int boxes = 0; boxes < 40; ++boxes) {
            TestBoard board("w");
            board.mechanics->surpriseBox.setBoosterProbability(probability);
            board.blast({0, 0});
            seen.insert(board.picture());
            EXPECT_EQ(findInconsistencies(board), "");
        }
        EXPECT_EQ(seen, contents);
    }
}

// The same three planks give different draws in a different order. With the strong plank first,
// the spider either hops to PLN2 or stays on PLN1; with the weak one first, it always reaches
// PLN2. It never lands on PLN0.
TEST_F(BoardTest, AWeakPlankStaysInASpidersDrawOnlyBehindAStrongOne) {
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"PLN2 SPDPLN1 PLN0", {"PLN2[SPD] PLN1 PLN0", "PLN2 PLN1[SPD] PLN0"}},
        {"PLN0 SPDPLN1 PLN2", {"PLN0 PLN1 PLN2[SPD]"}},
    };
    for (const auto& [before, outcomes] : cases) {
        std::set<std::string> seen;
        for (int boards = 0; boards < 40; ++boards) {
            TestBoard board(before);
            board.nextTurn();
            seen.insert(board.picture());
        }
        EXPECT_EQ(seen, outcomes);
    }
}

// Eight plain pieces are on offer. The clam turns three into pearls, leaving five; the geyser then
// turns two into boosters, leaving the three counted at the end.
TEST_F(BoardTest, SpreadersReplaceNoMoreThanTheirShare) {
    TestBoard board("m0 - GSR9 .1 .2 .3 .4 / u - - .2 .3 .4 .5");
    board.blast({0, 0});
    board.nextTurn();
    EXPECT_EQ(board.count(CLAM_PEARL), 3);

    for (int hits = 0; hits < 3; ++hits) board.blast({0, 2});
    board.nextTurn();
    EXPECT_EQ(board.grid.findTopElements(&IElement::asBoostable).size(), 2u);
    EXPECT_EQ(board.count(SIMPLE), 3);
    EXPECT_EQ(findInconsistencies(board), "");
}

// The clam has claimed both plain pieces for its pearls. The butterfly would otherwise climb by
// changing places with the .1 above it, and at probability 1 a new one could take the place of .3.
TEST_F(BoardTest, ButterfliesLeaveReservedPiecesAlone) {
    TestBoard board("m0 .1 u / u LEPERA2 .3");
    board.mechanics->butterfly.setProbability(1);
    board.blast({0, 0});
    board.nextTurn();
    EXPECT_EQ(board.picture(), "m1 e u / u LEPERA2 e");
    EXPECT_EQ(findInconsistencies(board), "");
}

// Releasing the mechanics directly leaves a moment between the choice of a piece and its
// replacement, and the clear falls into it. The clam still closes to m1, but no pearl appears in
// the emptied cell.
TEST_F(BoardTest, ASpreadWhosePieceHasLeftIsGivenUp) {
    TestBoard board("m0 .1");
    board.blast({0, 0});
    board.grid.ReleaseAllMechanics();
    board.at(0, 1)->clear(true);
    board.settle();
    EXPECT_EQ(board.picture(), "m1 -");
    EXPECT_EQ(findInconsistencies(board), "");
}

// On the first board the caged and chained pieces can't be replaced, and a butterfly of colour 1
// in place of .2 would line up with the two chained .1 beside it, so none comes. On the second,
// the bubbled piece and the empty cell both give way.
TEST_F(BoardTest, AButterflyComesInFromBelowUnlessEveryColourWouldMatch) {
    TestBoard board("u u u u u / .1p u .1JP1 .1JP1 .2 ", Timing::Later, {1});
    TestBoard open("u u u / .2BUBBLE c -", Timing::Later, {1});
    // Both boards get the same odds and a limit with room to spare, so only their layouts can
    // explain the different results.
    for (TestBoard* each : {&board, &open}) {
        each->mechanics->butterfly.setProbability(1);
        each->mechanics->butterfly.setConcurrentLimit(5);
        each->RetainTurnMechanics();
        each->nextTurn();
        EXPECT_EQ(findInconsistencies(*each), "");
    }
    EXPECT_EQ(board.count(BUTTERFLY), 0);
    EXPECT_EQ(open.picture(), "u u u / LEPERA1 c LEPERA1");
    // Row 2 lies just below this board of two rows, so the route starts outside it.
    EXPECT_EQ(open.screen.routesPlayed.front(), (RouteList{{2, 0, ElementLayer::TOP}, {1, 0, ElementLayer::TOP}}));
}

// After the match, grass covers the whole top row. The left cell now joins on its right and the
// middle one on both sides; these are the two changes expected, with the sides combined as flags
// in charge.
TEST_F(BoardTest, GrassTellsTheViewWhereItNowJoins) {
    TestBoard board(".1SPRDJ .1 .1 / .2 .3 .4");
    board.hitMatches();
    ASSERT_EQ(board.screen.changes.size(), 2u);
    EXPECT_EQ(board.screen.changes[0].charge, KnitSide::RIGHT);
    EXPECT_EQ(board.screen.changes[1].charge, KnitSide::LEFT | KnitSide::RIGHT);
}

TEST_F(BoardTest, ASpawnerObeysItsOddsLimitColumnsAndGoal) {
    TestBoard board("- _ - / - - FIFYJA");
    MechanicSpawnableAbstract& jars = *board.grid.findSpawnableMechanic(FIREFLY_JAR);
    jars.setProbability(0.3f);
    EXPECT_EQ(board.grid.Spawn(SpawningBorder::TOP, 0, {0, 0}), nullptr) << "it is not enabled yet";
    board.grid.setMechanicEnabled(jars, true);
    // The new jar is deleted at once so that every question meets the same board; afterwards its
    // pointer is only compared with null.
    const auto spawns = [&](CellRC rc = {0, 0}, float chance = 0.29f, SpawningBorder border = SpawningBorder::TOP) {
        IElement* jar = board.grid.Spawn(border, chance, rc);
        board.grid.DeleteElement(jar);
        return jar != nullptr;
    };

    EXPECT_TRUE(spawns());
    // The chance must be below the probability: 0.29 passes against 0.3, while 0.3 itself does
    // not.
    EXPECT_FALSE(spawns({0, 0}, 0.3f));
    EXPECT_FALSE(spawns({0, 0}, 0, SpawningBorder::BOTTOM));
    // Only the topmost open cell of a column takes a spawn. Cell (1,0) has an open cell above it,
    // while (1,1) has just a hole.
    EXPECT_FALSE(spawns({1, 0}));
    EXPECT_TRUE(spawns({1, 1}));
    jars.setColumnSpawnable(1, false);
    EXPECT_FALSE(spawns({1, 1}));

    jars.retain();
    EXPECT_FALSE(spawns());
    jars.release();
    // The jar in the layout counts towards the limit, so 1 leaves no room and 2 leaves room for
    // one more.
    jars.setConcurrentLimit(1);
    EXPECT_FALSE(spawns());
    jars.setConcurrentLimit(2);

    // A jar yields three fireflies. The one on the board covers a goal of 3, so another is allowed
    // only when 4 are wanted.
    for (const auto& [wanted, more] : {std::pair{0, false}, {3, false}, {4, true}}) {
        board.objective.clear();
        board.objective.setGoal({FIREFLY}, wanted);
        EXPECT_EQ(spawns(), more) << wanted << " wanted, three in the jar";
    }
}

/// Hears which pieces give up their coupons.
struct CouponLedger final : BeanCounterInterface {
    void PushBeans(Grid&) override {}
    // Refusing every coupon keeps the piece marked by hand in the test as the only one that has
    // one.
    bool TryPushBean(IElement&) override { return false; }
    // Tokens are kept instead of pointers because an element object can be reused under a new
    // token.
    void CollectBean(IElement& element) override { collected.push_back(element.token()); }
    std::vector<Token> collected;
};

// A coupon's place is given back only through CollectBean. Spreading ice is the one way in which a piece with a coupon
// gets into a cage, and ice always lets its piece go before it leaves.
TEST_F(BoardTest, APieceKeepsItsCouponInIceAndGivesItUpWhenCleared) {
    for (const Timing timing : {Timing::AtOnce, Timing::Later}) {
        TestBoard board("z .2 .3", timing);
        CouponLedger ledger;
        board.beanCounter = &ledger;
        IElement& piece = *board.at(0, 1);
        const Token token = piece.token();
        piece.SetBean(true);

        board.nextTurn();
        // The checks below mean something only if the ice really took the piece, so the test stops
        // here otherwise.
        ASSERT_EQ(board.picture(), "z y[.2] .3");
        // This hit breaks the ice alone; the piece stays, still with its coupon, and nothing is
        // collected until the blast clears it.
        board.hitFromSide({0, 1}, ElementColor::RED);
        ASSERT_EQ(board.picture(), "z .2 .3");
        EXPECT_TRUE(board.at(0, 1)->GetBean());
        EXPECT_THAT(ledger.collected, IsEmpty());

        board.blast({0, 1});
        EXPECT_THAT(ledger.collected, ElementsAre(token));
    }
}

}  // namespace

}  // namespace quillo
