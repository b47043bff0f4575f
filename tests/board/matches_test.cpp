/*
 * Finds matches, turns them into boosters and clears them on small boards written as text, where
 * spaces part the cells and slashes part the rows. A TestBoard is built from such a picture, its
 * finder or hitMatches runs, and the picture that it then prints is compared with the expected
 * text. Busy state decides part of the result: a piece that has been made active holds its match
 * back.
 */
#include "board_test.h"
#include "support/board/board_consistency.h"

namespace quillo {

namespace {

using enum MatchShape;

TEST_F(BoardTest, EachShapeIsFoundAndLeavesItsBooster) {
    const struct {
        const char* before;
        MatchShape shape;
        // Null where the hit must change nothing; the board is then compared with its own earlier
        // picture.
        const char* after;
    } cases[] = {
        {".1 .1 .2 .1", NONE, ".1 .1 .2 .1"},
        {".1 .1 / .1 .2", NONE, ".1 .1 / .1 .2"},
        {".1 .1 _ .1", NONE, ".1 .1 _ .1"},
        {".1 .1 .1 .2", HORIZONTAL, "- - - .2"},
        {".1 / .1 / .1", VERTICAL, "- / - / -"},
        {".1 .1 .1 / .2 .1 .2", HORIZONTAL, "- - - / .2 .1 .2"},
        {".1 .1 .1 .1", HORIZONTAL, "- - - ^"},
        {".1 / .1 / .1 / .1", VERTICAL, "- / - / - / >"},
        {".3 .3 .3 .3 .3", HORIZONTAL, "- - - - r3"},
        {".1 .1 / .1 .1", SQUARE, "- - / - RSHP"},
        {".1 .1 .1 / .1 .1 u", SQUARE, "- - - / - RSHP u"},
        {".1 .1 .1 / .1 u u / .1 u u", L_SHAPE, "- - - / - u u / o u u"},
        {".1 .1 .1 / u .1 u / u .1 u", TEE_SHAPE, "- - - / u - u / u o u"},
        {"u .1 u / .1 .1 .1 / u .1 u", L_SHAPE, "u - u / - - - / u o u"},
        {".2 .2 .2 .2 .2 / u u .2 u u / u u .2 u u", TEE_SHAPE, "- - - - - / u u - u u / u u r2 u u"},
        {".1 i1 KF1 / a a .1", HORIZONTAL, "- - - / a a .1"},
        {"e e e / .1 e .1", HORIZONTAL, "- - - / .1 e .1"},
        {".1 r .1 O1 .1 .1 .1p", NONE, nullptr},
        // A chain counts towards the booster but never gives it its cell.
        {".1 .1 .1 .1JP1", HORIZONTAL, "- - ^ JP0[.1]"},
    };
    for (const Timing timing : {Timing::AtOnce, Timing::Later}) {
        for (const auto& [before, shape, after] : cases) {
            SCOPED_TRACE(before);
            TestBoard board(before, timing);
            const std::string untouched = board.picture();
            // Searched before the hit, which takes the matched pieces away. Only the first match
            // is compared.
            const auto found = board.finder.FindAll();
            EXPECT_EQ(found.empty() ? NONE : found.front().Shape, shape);
            board.hitMatches();
            EXPECT_EQ(board.picture(), after ? after : untouched);
            EXPECT_EQ(findInconsistencies(board), "");
        }
    }
}

TEST_F(BoardTest, TheBoosterTakesTheCellOfThePieceThatMovedLast) {
    TestBoard board(".1 .1 .1 .1");
    // Column 1 finishes its action after column 2, so the booster lands there. Untouched, the same
    // row leaves it in column 3, as the case ".1 .1 .1 .1" above shows.
    for (const int column : {2, 1}) {
        board.at(0, column)->SetElementActive();
        board.at(0, column)->SetActionComplete();
    }
    board.hitMatches();
    EXPECT_EQ(board.picture(), "- ^ - -");
    EXPECT_TRUE(board.screen.cleared.empty()) << "merged pieces are not also cleared on screen";
}

TEST_F(BoardTest, AMatchWaitsForItsBusyPieces) {
    TestBoard board(".1 .1 .1 / .2 .2 .2");
    // Its action is not completed, so this one piece keeps the whole first row in place while the
    // second row clears in the same call.
    board.at(0, 1)->SetElementActive();
    board.hitMatches();
    EXPECT_EQ(board.picture(), ".1 .1 .1 / - - -");
}

TEST_F(BoardTest, MatchesAreFoundAtTheFarEdgeOfTheLargestBoard) {
    std::string row;
    // Empty cells fill all but the last four columns, so the run ends at index kMaxSide - 1.
    for (int column = 0; column < Grid::kMaxSide - 4; ++column) row += "- ";
    TestBoard board(row + ".1 .1 .1 .1");
    board.hitMatches();
    EXPECT_EQ(board.picture(), row + "- - - ^");
}

TEST_F(BoardTest, ASearchAmongChosenElementsIgnoresTheOthers) {
    TestBoard board(".1 .1 .1 .1 .2");
    // Column 3 is left out, so the run of four counts as three, and the lone .2 comes back as a
    // group of one: this form of the search also returns groups too small to match.
    const ElementList chosen{board.at(0, 0), board.at(0, 1), board.at(0, 2), board.at(0, 4)};
    const auto found = board.finder.FindAll(chosen);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].size(), 3u);
    EXPECT_EQ(found[1].size(), 1u);
}

TEST_F(BoardTest, PossibleMovesAreFoundWithoutChangingTheBoard) {
    const struct {
        const char* picture;
        // The shape that one swap would make. In ".1 .1 .2 .1" swapping the last two cells lines
        // up three; in ".1 .2 .3 .1" no single swap brings more than two together.
        MatchShape move;
    } cases[] = {
        {".1 .1 .2 .1", HORIZONTAL},
        {".1 .1 c .1", HORIZONTAL},
        {".1 .1 b .1", NONE},
        {".1 .1 .2 LEPERA1", NONE},
        {".1 .2 .3 .1", NONE},
        {"o .2", MATCH_BOOSTER},
        {"o u", NONE},
        {".1 .1JP0 u / .1 .2 .1", SQUARE},
    };
    for (const auto& [picture, move] : cases) {
        TestBoard board(picture);
        const std::string before = board.picture();
        EXPECT_EQ(board.grid.randomCandidateMatches().Shape, move) << picture;
        EXPECT_EQ(board.picture(), before);
        EXPECT_EQ(findInconsistencies(board), "") << picture;
    }
}

}  // namespace

}  // namespace quillo
