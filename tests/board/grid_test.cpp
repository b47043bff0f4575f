/*
 * Exercises the grid and its helpers directly: moves, the snapshot, activities, reuse of elements,
 * replacement, routes and goal counts. Each test sets up a small board from text, acts on one part
 * and reads the result from the picture, from a recording double or from the part itself. Together
 * they follow an element's life: it moves between cells, leaves its cell before its activity
 * completes, and can be handed out again only after the next pass. Since a pointer may then stand
 * for a new element, identity rests on the token.
 */
#include "board/cell_text.h"
#include "board/grid_path.h"
#include "board/mechanics/mechanics.h"
#include "board_test.h"
#include "support/board/board_consistency.h"

namespace quillo {

namespace {

TEST_F(BoardTest, ElementsMoveOnlyIntoFreeCells) {
    TestBoard board(".1 .2 / _ -");
    IElement* piece = board.at(0, 0);
    // The four targets are an occupied cell, a hole, a row below the board and a column left of
    // it.
    for (const CellRC refused : {CellRC{0, 1}, {1, 0}, {2, 0}, {0, -1}})
        EXPECT_FALSE(board.grid.moveElement(piece, {refused, ElementLayer::TOP}));
    EXPECT_FALSE(board.grid.swapElement(piece, piece));
    EXPECT_TRUE(board.grid.moveElement(piece, {1, 1, ElementLayer::TOP}));
    EXPECT_EQ(board.picture(), "- .2 / _ .1");

    // A removed piece can still be found by its token and remembers its last cell, but it can't be
    // moved, even though (0,0) is free.
    board.grid.RemoveElement(piece);
    EXPECT_EQ(board.grid.getElement(piece->token()), piece);
    EXPECT_EQ(piece->LastHolder().rc, (CellRC{1, 1}));
    EXPECT_FALSE(board.grid.moveElement(piece, {0, 0, ElementLayer::TOP}));
}

TEST_F(BoardTest, TheSnapshotHasEachPositionAndEachElementOnce) {
    TestBoard board("- FRUPLA _ / - - .1pj");
    const GridData data = board.grid.toGridData();
    ASSERT_EQ(data.cells.size(), 6u);
    EXPECT_TRUE(data.cells[2].isHole);
    // Cells are listed row by row, so with three columns index 4 is row 1, column 1. Positions
    // outside the board count as holes, hence the three below it.
    const CellData& middle = data.cells[4];
    EXPECT_TRUE(middle.hasTopRightHole && middle.hasBottomHole && middle.hasBottomLeftHole &&
                middle.hasBottomRightHole);
    EXPECT_FALSE(middle.hasTopHole || middle.hasTopLeftHole || middle.hasLeftHole || middle.hasRightHole);
    // The plate counts once although it fills four cells; the other two are the jelly and the
    // cage, which carries its piece as a child.
    ASSERT_EQ(data.elements.size(), 3u);
    EXPECT_EQ(data.elements.back().child.type, ElementType::SIMPLE);
}

TEST_F(BoardTest, AnActivityAsksForOnePassAfterItsLastReport) {
    TestBoard board(".1 .2 .3");
    ElementActivity* first = board.activities.Create("first");
    ElementActivity* second = board.activities.Create("second");
    for (int column = 0; column < 3; ++column) board.at(0, column)->SetElementActive();
    first->Add(board.at(0, 0));
    first->Add(board.at(0, 1));
    second->Add(board.at(0, 1));
    board.activities.CollectEmpty(first);
    board.activities.CollectEmpty(second);
    // Two activities were created, yet one is left after both were offered for collection: the
    // piece in column 1 had joined the first before it was added to the second.
    EXPECT_EQ(board.activities.GetActivityCount(), 1);

    // Column 0 reports while column 1 is still awaited, so no pass is asked for. Column 1 brings
    // the first request, and repeated reports add nothing. Column 2 belongs to no activity and
    // brings a request of its own.
    for (const auto [column, passes] : {std::pair{0, 0}, {0, 0}, {1, 1}, {1, 1}, {2, 2}}) {
        board.grid.SetElementActionComplete(board.at(0, column)->token());
        EXPECT_EQ(board.passes.requests, passes);
    }
    // A token that belongs to no element must leave the board undisturbed.
    board.grid.SetElementActionComplete(Token::create());
    EXPECT_EQ(findInconsistencies(board), "");
}

TEST_F(BoardTest, AClearedElementHasLeftItsCellWhenItsActivityCompletes) {
    TestBoard board(".1");
    std::string seen;
    ElementActivity* activity = board.activities.Create("clear");
    // If this never ran, seen would stay empty and the check would fail, so it proves both that
    // the activity completes and that the cell is empty by then.
    activity->OnComplete([&] { seen = board.picture(); });
    activity->Add(board.at(0, 0));
    board.at(0, 0)->clear(true);
    board.settle();
    EXPECT_EQ(seen, "-");
}

// Both ranges reach past the board and share one list. The row adds the plate once for its two
// cells, and the column skips the piece at (0,0), which the row has already added.
TEST_F(BoardTest, RowsAndColumnsAreGatheredWithoutGapsOrRepeats) {
    TestBoard board(".1 - FRUPLA _ / .2 - - .3");
    ElementList found;
    board.grid.GetTopRowElements({0, 0}, 9, found);
    board.grid.GetTopColumnElements({-1, 0}, 3, found);
    EXPECT_EQ(found, (ElementList{board.at(0, 0), board.at(0, 2), board.at(1, 0)}));
}

TEST_F(BoardTest, AddressesHaveATextAndADistance) {
    const CellHolder floor{3, 4, ElementLayer::SUBSTATE};
    EXPECT_EQ(toString(floor.rc), "(row:3 col:4)");
    EXPECT_EQ(toString(floor), "CellHolder (row:3, column:4, layer:SUBSTATE)");
    EXPECT_EQ(toString(ElementSize{2, 1}), "ElementSize(2,1)");
    // Two rows and two columns apart comes to 3, neither the straight line of about 2.83 nor the
    // sum of 4.
    EXPECT_FLOAT_EQ((GridPath{floor, {1, 6, ElementLayer::TOP}}.Distance()), 3);
}

TEST_F(BoardTest, AMechanicThatIsResetLeavesItsElementsAlone) {
    TestBoard board("g0 g1 .1");
    MechanicChargingFlower& flowers = board.mechanics->chargingFlower;
    // Taken before the reset, after which the mechanic no longer holds the flower.
    const ElementAbstract& flower = *flowers.Elements().back();
    flowers.reset();
    // Without the reset this turn would let g0 grow to g1.
    board.nextTurn();
    EXPECT_EQ(board.picture(), "g0 g1 .1");
    EXPECT_FALSE(flowers.Contains(flower));
    EXPECT_EQ(flowers.findReplaceElement(), board.at(0, 2));
}

TEST_F(BoardTest, MechanicsWaitForTheBoardToRest) {
    TestBoard board("g0 .1");
    // One active piece is enough to hold back every mechanic, so the flower does not grow.
    board.at(0, 1)->SetElementActive();
    board.grid.ReleaseAllMechanics();
    EXPECT_EQ(board.picture(), "g0 .1");
}

TEST_F(BoardTest, ADeletedElementIsReusedOnlyAfterTheNextPassAndUnderANewToken) {
    TestBoard board("b0", Timing::AtOnce);
    IElement* bush = board.at(0, 0);
    const Token old = bush->token();
    board.blast({0, 0});
    // The blast has already cleared the bush, so these further calls must not report it to the
    // view a second time.
    bush->SetElementActive();
    bush->clear(true);
    board.grid.DeleteElement(bush);
    EXPECT_EQ(board.screen.cleared.size(), 1u);
    EXPECT_EQ(findInconsistencies(board), "");
    EXPECT_NE(board.creator.getElementInstance(ElementType::BLOCKER_BUSH), bush);

    // This pass makes the object available again; it comes back with a full charge of 2 as well as
    // a new token.
    board.grid.HitAllMatches();
    EXPECT_EQ(board.creator.getElementInstance(ElementType::BLOCKER_BUSH), bush);
    EXPECT_NE(bush->token(), old);
    EXPECT_EQ(bush->asResistible()->GetCharge(), 2);
}

TEST_F(BoardTest, AReplacedPieceLeavesUncountedAndUnlisted) {
    TestBoard board("KF1");
    board.objective.setGoal({ElementType::KAKAPO_FEATHER}, 1);
    board.replaceCommand->setReplacement(board.at(0, 0), board.creator.createBooster(BoosterType::SQUARE));
    board.settle();
    EXPECT_EQ(board.picture(), "o");
    // Had the replaced feather been counted, the goal of 1 would be met and this would be true.
    EXPECT_FALSE(board.objective.checkOnCleared());
    EXPECT_EQ(findInconsistencies(board), "");
}

TEST_F(BoardTest, RoutesComeOutOldestFirstAndGoWithTheirElement) {
    TestBoard board(".1 .2 .3");
    // The second point for column 2 extends its route without moving it back in the order.
    // Clearing column 1 drops that route, which leaves column 2 with two points, then column 0.
    for (const int column : {2, 1, 0, 2}) board.routes.addRoutePoint(board.at(0, column));
    board.at(0, 1)->clear(true);
    ASSERT_EQ(board.routes.Count(), 2);
    EXPECT_THROW(board.routes.getElementRoute(2), std::out_of_range);
    EXPECT_EQ(board.routes.PopElementRoute()->route.size(), 2u);
    EXPECT_EQ(board.routes.PopElementRoute()->element, board.at(0, 0));
    EXPECT_EQ(board.routes.PopElementRoute(), nullptr);
}

TEST_F(BoardTest, AGoalCountsByKindAndForPlainPiecesByColour) {
    TestBoard board(".1 .1 .2 i1 PAPLLC0 .3p");
    const GoalDescriptor red{ElementType::SIMPLE, 1};
    for (const GoalDescriptor goal : {red, {ElementType::CAGE}, {ElementType::PAPER_LANTERN_LAMP}})
        board.objective.setGoal(goal, 1);
    for (int column = 2; column < 6; ++column) board.blast({0, column});
    // The blasted i1 is no plain piece, so the red goal still lacks one.
    EXPECT_EQ(board.objective.getGoalRest(red), 1);
    // A goal that was never set reads -1, which keeps it apart from a finished one at 0.
    EXPECT_EQ(board.objective.getGoalRest({ElementType::SIMPLE, 2}), -1);
    EXPECT_FALSE(board.objective.checkOnCleared());
    ASSERT_EQ(board.screen.goalsShownAtOnce.size(), 1u) << "only the cage has no flight";
    EXPECT_EQ(board.screen.goalsShownAtOnce[0].delta, 1);

    for (int column = 0; column < 2; ++column) board.blast({0, column});
    // Two red pieces went against a goal of one, and the rest stops at 0.
    EXPECT_EQ(board.objective.getGoalRest(red), 0);
    EXPECT_TRUE(board.objective.checkOnCleared());

    std::vector<ElementType> flyerOrder;
    for (const LevelGoal* goal : board.objective.GetFlyerGoals()) flyerOrder.push_back(goal->descriptor().elementType);
    EXPECT_EQ(flyerOrder, (std::vector{ElementType::PAPER_LANTERN_LAMP, ElementType::CAGE, ElementType::SIMPLE}));
}

}  // namespace

}  // namespace quillo
