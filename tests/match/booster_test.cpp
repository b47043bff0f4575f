/*
 * Checks which cells the boosters hit, alone, in pairs, when tapped and when set off by one
 * another. Most tests put two pieces side by side in the middle of a board of stones, swap them
 * and compare the stones that were hit with a drawn map. The flyer tests also ask FindFlyerTargets
 * directly which cell it would choose. SuperColorTest uses a few coloured pieces instead and
 * counts what is left or collected. Where a state midway matters, the test calls match->swap and
 * waits for a set time or a condition before it settles.
 */
#include "board/element_kinds.h"
#include "match/boosters/booster_copy.h"
#include "match/boosters/flyer_targets.h"
#include "match/match_test.h"

namespace quillo {
namespace {

using enum ElementType;
using testing::ElementsAre;

using BoosterTest = MatchTest;

// The two cells of the swap. The piece dragged from kLeft ends on kCenter, and the other one ends
// on kLeft.
constexpr CellRC kLeft{3, 2};
constexpr CellRC kCenter{3, 3};

// A map of the board, seven rows from the top: x is a stone that was hit, a dot one that was not,
// and o a cell where the test put something else in place of a stone. The o pair in row 3 is the
// swapped pair.
constexpr const char* kCross = "...x... ...x... ...x... xxooxxx ...x... ...x... ...x...";
constexpr const char* kAsterisk = "x..x..x .x.x.x. ..xxx.. xxooxxx ..xxx.. .x.x.x. x..x..x";
constexpr const char* kBoldCross = "..xxx.. ..xxx.. xxxxxxx xxooxxx xxxxxxx ..xxx.. ..xxx..";
constexpr const char* kSun = "x.....x .x...x. ..xxx.. ..oox.. ..xxx.. .x...x. x.....x";

// The first piece starts on kLeft and the second on kCenter.
struct BlastCase {
    const char* dragged;
    const char* onto;
    const char* hits;
};

// A turtle stands in for a plain piece: it can be swapped, and it stays.
const BlastCase kBlasts[] = {
    {">", "t", "....... ....... ....... xxooxxx ....... ....... ......."},
    {"^", "t", "...x... ...x... ...x... ..oo... ...x... ...x... ...x..."},
    {"@", "t", "x.....x .x...x. ..x.x.. ..oo... ..x.x.. .x...x. x.....x"},
    {"o", "t", "....... ....... ..xxx.. ..oox.. ..xxx.. ....... ......."},
    {"t", "^", "..x.... ..x.... ..x.... ..oo... ..x.... ..x.... ..x...."},
    {">", ">", kCross},
    {"^", "^", kCross},
    {">", "^", kCross},
    {">", "@", kAsterisk},
    {"@", "^", kAsterisk},
    {"@", "@", kAsterisk},
    {"^", "o", kBoldCross},
    {"o", ">", kBoldCross},
    {"@", "o", kSun},
    {"o", "@", kSun},
    {"o", "o", "....... .xxxxx. .xxxxx. .xooxx. .xxxxx. .xxxxx. ......."},
    {"r", "r", "xxxxxxx xxxxxxx xxxxxxx xxooxxx xxxxxxx xxxxxxx xxxxxxx"},
};

TEST_F(BoosterTest, EachBoosterAndPairHitsItsShapeOnce) {
    for (const auto& [dragged, onto, hits] : kBlasts) {
        SCOPED_TRACE(std::string(dragged) + " onto " + onto);
        start({stoneBoard({{kLeft, dragged}, {kCenter, onto}})});
        swap(kLeft, kCenter);
        // The blast starts where the booster ends: "^" dragged onto a turtle hits column 3, but a
        // turtle dragged onto "^" sends the booster left, so it hits column 2.
        EXPECT_EQ(stoneHits(), hits);
        EXPECT_THAT(grid().findTopElements([](IElement& element) { return element.asBoostable(); }),
                    testing::IsEmpty());
    }
}

// The flyer ends at the centre and flies to the rock at (0, 6), which is the goal.
const BlastCase kFlights[] = {
    {"RSHP", "t", "......o ....... ...x... ..oox.. ...x... ....... ......."},
    {"RSHP", ">", "xxxxxxo ....... ...x... ..oox.. ...x... ....... ......."},
    {"RSHP", "^", "......o ......x ...x..x ..oox.x ...x..x ......x ......x"},
    {"RSHP", "o", ".....xo .....xx ...x... ..oox.. ...x... ....... ......."},
    {"RSHP", "@", "......o .....x. ...xx.. ..oox.. ..xx... .x..... x......"},
    // Here the flyer is the one that ends on the left.
    {">", "RSHP", "xxxxxxo ....... ..x.... .xoo... ..x.... ....... ......."},
    {"o", "RSHP", ".....xo .....xx ..x.... .xoo... ..x.... ....... ......."},
};

TEST_F(BoosterTest, AFlyerHitsItsNeighboursThenCarriesItsPartnerToTheGoal) {
    for (const auto& [dragged, onto, hits] : kFlights) {
        SCOPED_TRACE(std::string(dragged) + " onto " + onto);
        start({.board = stoneBoard({{kLeft, dragged}, {kCenter, onto}, {{0, 6}, "STNDBL4"}}),
               .goals = {{"ELEMENT_STONE_ROCK", 1}}});
        swap(kLeft, kCenter);
        // A partner's shape is cut off at the edges: a square carried to (0, 6) hits the stones at
        // (0, 5), (1, 5) and (1, 6).
        EXPECT_EQ(stoneHits(), hits);
        // The map shows an o for the rock whether it was hit or not, so its charge has to tell.
        EXPECT_LT(top({0, 6})->asResistible()->GetCharge(), 4);
    }
}

// Two flyers send three rockets, and the goal needs all three plates with a single move. If the
// match were judged after the second landing, one plate would be missing. The seeds and the
// erratic views vary how it plays out.
TEST_F(BoosterTest, TheLastTurnStaysOpenUntilTheThirdRocketOfTwoFlyersHasLanded) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        start({.board = stoneBoard(
                   {{kLeft, "RSHP"}, {kCenter, "RSHP"}, {{6, 0}, "SELPLA"}, {{6, 3}, "SELPLA"}, {{6, 6}, "SELPLA"}}),
               .moves = 1,
               .goals = {{"ELEMENT_STEEL_PLATE", 3}}},
              {.seed = seed, .erraticViews = true});
        swap(kLeft, kCenter);
        EXPECT_EQ(match->result(), GameResult::WIN);
    }
}

TEST_F(BoosterTest, AFlyerPrefersWhatItsGoalsNeed) {
    // The wanted piece lies at (6, 6) and the decoy at (6, 0). For ELEMENT_COCOS, "w" is the decoy
    // beside "c" but the wanted one beside a plain piece, which fixes an order of three.
    struct Case {
        const char* goal;
        const char* wanted;
        const char* decoy;
    };
    const Case cases[] = {
        {"ELEMENT_01", ".1", ".2"},           {"ELEMENT_01", ".1JP", ".2JP"},
        {"ELEMENT_JELLY", "u;j", "c"},        {"ELEMENT_PAPER_LANTERN_LAMP", "PAPLLA", "PAPLLA1"},
        {"ELEMENT_COCOS", "c", "w"},          {"ELEMENT_COCOS", "w", ".1"},
        {"ELEMENT_BUBBLE", ".1BUBBLE", ".1"}, {"ELEMENT_SAFEBOX_RING", "SPHBXS", "d"},
        {"ELEMENT_BOOK", "BUCSHF11111", "d"},
    };
    for (const auto& [goal, wanted, decoy] : cases) {
        SCOPED_TRACE(std::string(goal) + " " + wanted);
        start({.board = stoneBoard({{kLeft, "^"}, {kCenter, "t"}, {{6, 6}, wanted}, {{6, 0}, decoy}}),
               .goals = {{goal, 9}}});
        EXPECT_THAT(FindFlyerTargets(grid(), match->board().objective, kCenter, 1),
                    ElementsAre(CellHolder(6, 6, ElementLayer::TOP)));
    }
}

TEST_F(BoosterTest, AFlyerLooksFarBeforeNearAndAvoidsTheTargetsOfOthers) {
    start({.board = stoneBoard({{kLeft, "^"}, {kCenter, "t"}, {{4, 4}, "SELPLA"}, {{6, 6}, "SELPLA"}}),
           .goals = {{"ELEMENT_STEEL_PLATE", 2}}});
    // The search remembers the targets that it has given out, so equal calls differ: first (6, 6),
    // three rows and columns away, then (4, 4), one away.
    const auto nextTarget = [&] { return FindFlyerTargets(grid(), match->board().objective, kCenter, 1).front().rc; };
    EXPECT_EQ(nextTarget(), (CellRC{6, 6}));
    EXPECT_EQ(nextTarget(), (CellRC{4, 4}));
}

TEST_F(BoosterTest, EveryRocketGetsATargetEvenWhenAllAreTaken) {
    start({"RSHP RSHP"});
    for (int flyer = 0; flyer < 2; ++flyer) {
        // Three targets are asked for on a board of two cells, so cells have to be given more than
        // once, and the second round finds them taken already.
        EXPECT_EQ(FindFlyerTargets(grid(), match->board().objective, {0, 0}, 3).size(), 3u);
    }
    swap({0, 0}, {0, 1});
}

TEST_F(BoosterTest, ABlastSetsOffTheBoostersInItsWay) {
    start({stoneBoard({{kLeft, ">"}, {kCenter, "t"}, {{3, 6}, "^"}})});
    swap(kLeft, kCenter);
    // The row reaches the booster at (3, 6), which then clears column 6. Its own cell held no
    // stone and shows as o.
    EXPECT_EQ(stoneHits(), "......x ......x ......x xxooxxo ......x ......x ......x");
}

TEST_F(BoosterTest, AStripeHoldsItsRowAtOnceAndHitsItWhenTheBeamHasRun) {
    start({stoneBoard({{kLeft, ">"}, {kCenter, "t"}})});
    match->swap(kLeft, kCenter);
    // Looks in before the match settles: the far end of the row is already held, but no stone has
    // been hit.
    match->wait(0.4f);
    EXPECT_TRUE(top({3, 6})->IsActive());
    EXPECT_EQ(stoneHits().find('x'), std::string::npos);
}

TEST_F(BoosterTest, ABlastWithNoCellOnTheBoardHitsNothing) {
    start({stoneBoard({{kLeft, "o"}, {kCenter, "t"}})});
    BoosterCopy square(*top(kLeft)->asBoostable(), *match->board().boosterCommand);
    // There is no cell to start from, so the copy must end without a hit.
    square.activate(nullptr, std::nullopt);
    settle();
    EXPECT_EQ(stoneHits().find('x'), std::string::npos);
}

TEST_F(BoosterTest, ATappedBoosterCombinesWithItsNeighbourAndTheLeadDecidesTheCentre) {
    const BlastCase cases[] = {
        // Tapped, its neighbour on the left.
        {">", "^", kCross},
        {"o", "@", kSun},
        {">", "RSHP", "xxxxxxo ....... ..x.... .xoo... ..x.... ....... ......."},
        {"RSHP", ">", "xxxxxxo ....... ...x... ..oox.. ...x... ....... ......."},
    };
    for (const auto& [tapped, neighbour, hits] : cases) {
        SCOPED_TRACE(std::string(tapped) + " beside " + neighbour);
        // Character 6 is the mark of cell (0, 6), the end of the first row. An o there means that
        // the case expects the rock as a target; otherwise the cell gets a stone.
        const bool flies = hits[6] == 'o';
        start({.board = stoneBoard({{kLeft, neighbour}, {kCenter, tapped}, {{0, 6}, flies ? "STNDBL4" : "n3"}}),
               .goals = {{"ELEMENT_STONE_ROCK", 1}}});
        tap(kCenter);
        EXPECT_EQ(stoneHits(), hits);
        EXPECT_EQ(match->player().Moves, 9);
    }
}

/// Red pieces at (1, 1) and (5, 5), a blue one at (5, 1), and a red super colour beside its partner.
class SuperColorTest : public MatchTest {
protected:
    // The red argument changes the piece at (1, 1) alone. The goals ask for nine, more than the
    // board holds at the start.
    void startWith(const char* partner, const char* red = ".1") {
        start({.board = stoneBoard({{kLeft, "r"}, {kCenter, partner}, {{1, 1}, red}, {{5, 5}, ".1"}, {{5, 1}, ".6"}}),
               .goals = {{"ELEMENT_01", 9}, {"ELEMENT_BUBBLE", 9}}});
        top(kLeft)->asColorable()->SetColor(ElementColor::RED);
    }
};

TEST_F(SuperColorTest, ItClearsItsOwnColourWhateverItIsSwappedWithAndHoldsInputMeanwhile) {
    startWith(".6");
    match->swap(kLeft, kCenter);
    match->wait(0.5f);
    EXPECT_FALSE(grid().IsEnabled());
    settle();
    EXPECT_EQ(collected(), 2);
    // Both reds are gone; the blue partner and the blue piece at (5, 1) remain.
    EXPECT_EQ(count(SIMPLE), 2);
    EXPECT_EQ(count(BOOSTER_SUPER_COLOR), 0);
}

TEST_F(SuperColorTest, AnotherOfItsColourGoesWithoutGoingOff) {
    start({stoneBoard({{kLeft, "r"}, {kCenter, "t"}, {{5, 5}, "r"}})});
    for (const CellRC cell : {kLeft, CellRC{5, 5}}) top(cell)->asColorable()->SetColor(ElementColor::RED);
    swap(kLeft, kCenter);
    EXPECT_EQ(count(BOOSTER_SUPER_COLOR), 0);
    // The second super colour is removed like a piece of its colour, and no stone is hit.
    EXPECT_EQ(stoneHits().find('x'), std::string::npos);
}

TEST_F(SuperColorTest, WithAPartnerItTurnsItsColourIntoThatBoosterAndSetsAllOff) {
    // A stripe as partner may turn the pieces into stripes of either direction, so two kinds are
    // accepted.
    const std::pair<const char*, std::vector<ElementType>> cases[] = {
        {">", {BOOSTER_STRIPE_HORIZONTAL, BOOSTER_STRIPE_VERTICAL}},
        {"^", {BOOSTER_STRIPE_HORIZONTAL, BOOSTER_STRIPE_VERTICAL}},
        {"@", {BOOSTER_DIAGONALS}},
        {"o", {BOOSTER_SQUARE}},
        {"RSHP", {BOOSTER_FLYER}},
    };
    for (const auto& [partner, kinds] : cases) {
        for (const bool dragsSuperColor : {true, false}) {
            SCOPED_TRACE(partner);
            startWith(partner, ".1BUBBLE");
            dragsSuperColor ? match->swap(kLeft, kCenter) : match->swap(kCenter, kLeft);
            // Stops once the red piece at (5, 5) has changed, because the new boosters are gone
            // after settle().
            runUntil([&] { return typeAt({5, 5}) != SIMPLE; });
            EXPECT_THAT(typeAt({1, 1}), testing::AnyOfArray(kinds));
            EXPECT_THAT(typeAt({5, 5}), testing::AnyOfArray(kinds));
            EXPECT_EQ(typeAt({5, 1}), SIMPLE);
            settle();
            EXPECT_THAT(grid().findTopElements([](IElement& element) { return element.asBoostable(); }),
                        testing::IsEmpty());
            // Index 1 is the second goal, the bubble: the one around the red piece at (1, 1) must
            // be collected although that piece became a booster.
            EXPECT_EQ(collected(1), 1);
        }
    }
}

}  // namespace
}  // namespace quillo
