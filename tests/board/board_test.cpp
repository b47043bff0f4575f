/*
 * Builds a board from a picture, turns it back into one, and drives it through hits and turns. The
 * constructor wires the doubles in before the grid is filled, then starts the first turn's
 * mechanics. Each action ends in settle(), which answers the animations until the board is quiet,
 * so a test can compare picture() right afterwards.
 */
#include "board_test.h"

#include <algorithm>

#include "board/element_kinds.h"
#include "board/level/grid_populator.h"
#include "engine/base/text.h"

namespace quillo {

namespace {

std::string describe(Grid& grid, IElement* element) {
    if (!element) return "";
    const std::string_view code = cellCode(element->Type());
    std::string text(code.empty() ? "?" : code);
    const ElementData data = element->toElementData();
    // The charge wins where a kind has both, so a coloured kind with charges shows no colour.
    if (element->asResistible() && element->asResistible()->MaxCharge() > 0) {
        text += std::to_string(data.charge);
    } else if (element->asColorable()) {
        text += std::to_string(data.color);
    }
    // Calls itself for the content, so a cage over a plank with a spider reads "p[PLN1[SPD]]".
    if (data.child.token.isValid()) text += "[" + describe(grid, grid.getElement(data.child.token)) + "]";
    return text;
}

}  // namespace

TestBoard::TestBoard(std::string_view picture, Timing timing, std::vector<int> colors) {
    screen.timing = timing;
    view = &screen;
    cascade = &passes;
    replaceCommand = &replacer;
    boosterCommand = superColorCommand = &blasts;
    creator.SetAvaialableColors(colors);

    const auto rows = engine::split(picture, '/');
    std::vector<std::string> layout;
    // The layout wants the bottom row first: ".1 .2 / .3 .4" is passed on as .3 .4 .1 .2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const std::string_view cell : engine::split(engine::trim(*row), ' ')) layout.emplace_back(cell);
    }
    const int rowCount = static_cast<int>(rows.size());
    // The column count is cells divided by rows, so the rows of a picture must be equally long.
    EXPECT_TRUE(GridPopulator(*this).initGrid(rowCount, static_cast<int>(layout.size()) / rowCount, layout));
    screen.onGridInitialized(grid.toGridData());
    RetainTurnMechanics();
}

std::string TestBoard::picture() {
    std::string text;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            const std::string cell = describe(grid, at(row, column)) +
                                     describe(grid, grid.getElement({row, column}, ElementLayer::SUBSTATE));
            text += column > 0 ? " " : row > 0 ? " / " : "";
            text += !grid.cellExists({row, column}) ? "_" : cell.empty() ? "-" : cell;
        }
    }
    return text;
}

int TestBoard::count(ElementType type) {
    // Counts what other elements hold as well, such as a bubble inside a piece.
    return static_cast<int>(std::ranges::count(grid.RegisteredElements(), type, &IElement::Type));
}

void TestBoard::settle() {
    // Repeats while the last round asked for a new pass. Starting at -1 forces one round: with
    // requests going from 0 to 2 in it, a second follows, and if the count stays at 2 the loop
    // ends.
    for (int seen = -1; std::exchange(seen, passes.requests) != passes.requests;) {
        screen.finishAnimations();
        grid.clearSpawnableMechanics();
        screen.onElementMoved(false);
        screen.finishAnimations();
    }
}

void TestBoard::hitMatches() {
    grid.HitAllMatches();
    settle();
}

void TestBoard::blast(CellRC rc) {
    Hammer hammer;
    grid.HitCell({rc, ElementLayer::TOP}, &hammer, nullptr);
    settle();
}

void TestBoard::hitFromSide(CellRC rc, ElementColor color) {
    // The matching piece is made only for this hit and has no cell, so it has to be deleted again
    // afterwards.
    const ElementMatches beside{{creator.createSimpleElement(color)}, MatchShape::HORIZONTAL};
    grid.HitCell({rc, ElementLayer::TOP}, beside, nullptr);
    grid.DeleteElement(beside.front());
    settle();
}

void TestBoard::nextTurn() {
    // The old turn's animations must end before the mechanics are released, and the release starts
    // new ones, hence the second call.
    settle();
    grid.ReleaseAllMechanics();
    settle();
    RetainTurnMechanics();
}

}  // namespace quillo
