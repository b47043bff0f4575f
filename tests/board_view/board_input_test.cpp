/*
 * Feeds pointer reports to the engine's input and checks which of them become swaps, taps or
 * nothing. A test starts a board, sends press, move and release at chosen cells or runs a script
 * such as "swap 0 2 1 2", then reads the moves spent, the sounds heard and the state of the views.
 * The order of reports matters, since a press picks the piece that a later move or press swaps.
 */
#include "board_scene_test.h"
#include "core/popups/quillo_shroud_view.h"
#include "engine/scene/canvas.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BoardInputTest : public BoardSceneTest {
protected:
    void press(CellRC cell) { send(&engine::Input::press, cell); }
    void moveTo(CellRC cell) { send(&engine::Input::move, cell); }
    void release(CellRC cell) { send(&engine::Input::release, cell); }

    /// The least and the greatest scale that the cell's view shows in that time.
    std::pair<float, float> scalesDuring(float seconds, CellRC cell) {
        // Starts at the resting scale, so a view that stays still gives exactly {1, 1} and one
        // that only shrinks keeps 1 as its greatest.
        std::pair<float, float> range{1, 1};
        for (float passed = 0; passed < seconds; passed += kFrameSeconds) {
            driver().frames();
            const float scale = viewAt(cell).node().localScale().x;
            range = {std::min(range.first, scale), std::max(range.second, scale)};
        }
        return range;
    }

private:
    void send(void (engine::Input::*report)(Vec2), CellRC cell) {
        (engine::input().*report)(scene().pointOf(cell));
        // Two frames pass after each report, so the next one meets a board that has had time to
        // act on it.
        driver().frames(2);
    }
};

TEST_F(BoardInputTest, ADragSwapsWhileThePointerIsStillDown) {
    startBoard(kOneMove);
    press({0, 2});
    moveTo({1, 2});
    EXPECT_EQ(movesMade(), 1);
    EXPECT_THAT(heard, ElementsAre("audio/swap"));
    run("settle");
    EXPECT_THAT(heard, Contains("audio/match-1"));
    EXPECT_THAT(scene().viewMismatches(), IsEmpty());
}

TEST_F(BoardInputTest, ASwapThatIsNoMoveSoundsRefusedAndLeavesThePiecesInPlace) {
    // The first target is a direct neighbour whose swap matches nothing, the second lies two rows
    // away.
    for (const CellRC to : {CellRC{2, 1}, CellRC{0, 0}}) {
        startBoard(kOneMove);
        press({2, 0});
        moveTo(to);
        run("settle");
        EXPECT_EQ(movesMade(), 0);
        EXPECT_THAT(heard, ElementsAre("audio/swap-refused"));
        EXPECT_LT(engine::distance(viewAt({2, 0}).node().worldPosition(), board().convertToPosition(2, 0)), 1e-4f);
    }
}

TEST_F(BoardInputTest, AHoldOutlastsAReleaseOffTheBoardButHoveringNeverSwaps) {
    startBoard(kOneMove);
    press({0, 2});
    // Letting go outside the board keeps the piece held. The move that follows comes with the
    // pointer up and must not swap, but a press on the neighbour still completes the move.
    release({-1, 2});
    moveTo({1, 2});
    run("wait 1");
    EXPECT_EQ(movesMade(), 0);
    press({1, 2});
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(BoardInputTest, ThePressIsIgnoredUnderAShroudAndOnADisabledBoard) {
    startBoard(kOneMove);
    // The same valid swap is tried under each obstacle and once without any; that last one shows
    // that the earlier ones failed because of the obstacles.
    board().OnGridEnabled(false);
    run("swap 0 2 1 2");
    board().OnGridEnabled(true);
    QuilloShroudView::FadeIn();
    run("swap 0 2 1 2; wait 1");
    EXPECT_EQ(movesMade(), 0);
    QuilloShroudView::FadeOut();
    run("wait 1; swap 0 2 1 2");
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(BoardInputTest, OnlyAStandingViewOnACellTakesTouches) {
    startBoard(".1 .1 .2 _ / .4 .5 .1 FRUPLA / .2 .3 .4 .5 / .1 .2 .1 .1");
    const auto touched = [](CellRC cell) { return board().findTouchElementView(board().convertToPosition(cell)); };
    // The view belongs to (1, 3), and its footprint reaches one cell left and one down, so a touch
    // on (2, 2) must find it.
    EXPECT_EQ(touched({2, 2}), &viewAt({1, 3})) << "the far corner of a footprint";
    EXPECT_EQ(touched({0, 3}), nullptr);

    ElementViewAbstract& stray = viewAt({0, 0});
    stray.node().setWorldPosition(board().convertToPosition(-1, 0) - Vec2(0, 0.3f));
    EXPECT_EQ(touched({-1, 0}), nullptr);
    stray.node().setWorldPosition(board().convertToPosition(3, 0));
    // The stray now lies over (3, 0) together with the view that belongs there. Marked as leaving,
    // it must let the touch through to that view.
    stray.markLeaving();
    EXPECT_EQ(touched({3, 0}), &viewAt({3, 0}));
}

TEST_F(BoardInputTest, DeletingTheHeldViewReleasesIt) {
    startBoard(kOneMove);
    press({0, 2});
    board().DeleteElement(tokenAt({0, 2}));
    moveTo({1, 2});
    EXPECT_EQ(movesMade(), 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(BoardInputTest, TheHintPulsesWhenThePlayerIsIdleAndATapStartsItsWaitAgain) {
    const auto still = std::pair(1.0f, 1.0f);
    const CellRC hinted{0, 0};
    startBoard(kOneMove);
    board().OnElementSwapHinted(std::array{tokenAt(hinted)});
    // Nothing moves for 6.9 seconds, and by 8 seconds the first pulse has peaked at 1.2. The next
    // pulse begins between 11.7 and 12 seconds.
    EXPECT_EQ(scalesDuring(6.9f, hinted), still);
    EXPECT_NEAR(scalesDuring(1.1f, hinted).second, 1.2f, 0.01f);
    EXPECT_EQ(scalesDuring(3.7f, hinted), still);
    EXPECT_GT(scalesDuring(0.3f, hinted).second, 1.1f);

    press({2, 3});
    EXPECT_EQ(viewAt(hinted).node().localScale(), Vec2(1));
    release({2, 3});
    EXPECT_LT(scalesDuring(1, {2, 3}).first, 0.6f) << "the tap reaction";
    // One second has gone by in the line above, so the hint is still at rest 6.8 seconds after the
    // tap and pulses within the next half second, just as after the start.
    EXPECT_EQ(scalesDuring(5.8f, hinted), still);
    EXPECT_GT(scalesDuring(0.5f, hinted).second, 1.1f);
}

}  // namespace
}  // namespace quillo
