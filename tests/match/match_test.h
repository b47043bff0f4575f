#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "board/board.h"
#include "board/element_kinds.h"
#include "bot/headless_match.h"
#include "core/player/player.h"
#include "support/board/board_consistency.h"
#include "support/engine/log_recorder.h"
#include "support/game/test_level.h"

namespace quillo {

/// A level under the real rules, without views. A test fails if the game logs a warning.
class MatchTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(logged.problems, testing::IsEmpty()); }

    /// Ends the match before, if any. The new one has not begun.
    void load(const TestLevel& level, const bot::MatchSettings& settings = {}) {
        match.reset();
        match.emplace(level.json(), settings);
    }

    void start(const TestLevel& level, const bot::MatchSettings& settings = {}) {
        load(level, settings);
        settle();
    }

    void settle() {
        ASSERT_TRUE(match->settle()) << "the turn has stalled";
        EXPECT_EQ(findInconsistencies(match->board()), "");
    }

    /// Plays a whole turn.
    void swap(CellRC from, CellRC to) {
        ASSERT_TRUE(match->swap(from, to));
        settle();
    }

    void tap(CellRC cell) {
        ASSERT_TRUE(match->tap(cell));
        settle();
    }

    template <class Condition>
    void runUntil(Condition holds) {
        constexpr int kMostFrames = 3600;
        for (int frame = 0; !holds(); ++frame) {
            ASSERT_LT(frame, kMostFrames);
            match->runFrame();
        }
    }

    Grid& grid() { return match->board().grid; }
    IElement* top(CellRC cell) { return grid().getTopElement(cell); }
    Token tokenAt(CellRC cell) { return top(cell) ? top(cell)->token() : Token::invalid; }
    ElementType typeAt(CellRC cell) { return top(cell) ? top(cell)->Type() : ElementType::NONE; }
    int count(ElementType type) {
        return std::ssize(grid().findTopElements([&](IElement& element) { return element.Type() == type; }));
    }
    int collected(std::size_t goal = 0) { return match->board().objective.Goals()[goal].ToGoalData().fact; }

    /// For boards walled with full stones ("n3"): a row at a time, "x" where a stone has been hit once, a digit for
    /// more often, "." where it has not, and "o" where there is no stone.
    std::string stoneHits() {
        constexpr int kFullCharge = 3;
        std::string picture;
        for (int row = 0; row < grid().RowCount(); ++row) {
            if (row > 0) picture += ' ';
            for (int column = 0; column < grid().ColumnCount(); ++column) {
                const bool isStone = typeAt({row, column}) == ElementType::BLOCKER_STONE;
                picture += isStone ? ".x23"[kFullCharge - top({row, column})->asResistible()->GetCharge()] : 'o';
            }
        }
        return picture;
    }

    bot::HeadlessRun run;
    LogRecorder logged;
    std::optional<bot::HeadlessMatch> match;
};

/// Seven by seven full stones, with other codes in some cells.
inline std::string stoneBoard(std::initializer_list<std::pair<CellRC, std::string>> others) {
    constexpr int kSide = 7;
    std::string board;
    for (int row = 0; row < kSide; ++row) {
        if (row > 0) board += "/ ";
        for (int column = 0; column < kSide; ++column) {
            const auto other = std::ranges::find(others, CellRC{row, column}, &std::pair<CellRC, std::string>::first);
            board += (other == others.end() ? "n3" : other->second) + " ";
        }
    }
    return board;
}

}  // namespace quillo
