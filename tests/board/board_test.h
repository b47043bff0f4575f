#pragma once

#include "board_doubles.h"
#include "support/engine/engine_test.h"

namespace quillo {

/// A board with nothing around it but doubles.
///
/// A picture lists the rows from the top with " / " between them, and a row's cell descriptors with spaces between
/// them; "-" is an empty cell.
class TestBoard : public Board {
public:
    explicit TestBoard(std::string_view picture, Timing timing = Timing::Later, std::vector<int> colors = {});

    /// The board as a picture. Each cell shows its top element, what that holds in brackets, then its floor. A digit is
    /// the colour of a coloured kind, else the charge.
    std::string picture();
    IElement* at(int row, int column) { return grid.getTopElement({row, column}); }
    int count(ElementType type);

    /// Lets the animations end and the mechanics collect, until nothing more happens.
    void settle();
    void hitMatches();
    void blast(CellRC rc);
    /// Strikes the cell as a match of that colour beside it would.
    void hitFromSide(CellRC rc, ElementColor color);
    /// Ends the turn and begins the next.
    void nextTurn();

    ReportingView screen{*this};
    CountingCascade passes;

private:
    DirectReplacer replacer{*this};
    SmallBlasts blasts{*this};
};

using BoardTest = EngineTest;

}  // namespace quillo
