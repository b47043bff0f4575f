#include <fmt/format.h>

#include "board/board.h"
#include "bot/headless_match.h"
#include "engine/base/random.h"
#include "platform/preferences.h"
#include "support/game/match_scene_test.h"

namespace quillo {
namespace {

/// Creatures that idle, a drum, a fruit plate and bubbles that fly: their views make choices of their own.
const TestLevel kLively{.board =
                            "a . . t . . FRUPLA / . .BUBBLE . . d . . / LEPERA1 . . . . . . / . . a . . .BUBBLE . / "
                            ". d . . t . . / . . . LEPERA2 . . PAPLLR / . . . . . . .",
                        .moves = 30};
constexpr int kTurns = 12;

/// Every element of the board, cell by cell and layer by layer, with its colour, charge and what it holds.
std::string snapshot(const Grid& grid) {
    std::string text;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            for (const ElementLayer layer : {ElementLayer::SUBSTATE, ElementLayer::TOP}) {
                const IElement* element = grid.getElement({row, column}, layer);
                if (!element) continue;
                const ElementData data = element->toElementData();
                text += fmt::format("{},{} {} {}/{}", row, column, toString(data.type), data.color, data.charge);
                if (data.child.token != Token::invalid) text += fmt::format(" holds {}", toString(data.child.type));
                text += '\n';
            }
        }
    }
    return text;
}

class WithViewsOrWithout : public MatchSceneTest {
protected:
    /// The boards after each of the bot's turns, played with no views at all.
    static std::vector<std::string> playHeadless(std::uint64_t seed) {
        const bot::HeadlessRun run;
        bot::HeadlessMatch match(kLively.json(), {.seed = seed, .levelNumber = kLevel});
        bot::Bot player(bot::Strategy::Greedy, seed);
        std::vector<std::string> boards;
        if (!match.settle()) return boards;
        boards.push_back(snapshot(match.board().grid));
        for (int turn = 0; turn < kTurns && match.result() == GameResult::DEFAULT; ++turn) {
            const auto move = player.chooseMove(match.board().grid, match.board().objective);
            if (!move || !match.begin(*move) || !match.settle()) break;
            boards.push_back(snapshot(match.board().grid));
        }
        return boards;
    }
};

// Idle pauses, wobbles and which fruit goes first are the views' own business: a game on the real screen must take
// the same course as the same game without one.
TEST_F(WithViewsOrWithout, TheGameTakesTheSameCourse) {
    for (const std::uint64_t seed : {3, 17}) {
        const std::vector<std::string> headless = playHeadless(seed);
        ASSERT_EQ(headless.size(), kTurns + 1) << "seed " << seed << ": the headless game ended early";

        options.game.seed = seed;
        driver();
        platform::prefs().deleteAll();
        platform::prefs().setString("ABTestGroup", "R");
        // A headless player is in the plain group, and a headless match starts the game's chance afresh.
        engine::random() = engine::Random(seed);
        start(kLively);
        bot::Bot player(bot::Strategy::Greedy, seed);
        ASSERT_EQ(snapshot(scene().grid()), headless[0]) << "seed " << seed << ": the boards differ at the start";
        for (int turn = 1; turn <= kTurns; ++turn) {
            const auto move = player.chooseMove(scene().grid(), bound<Board>().objective);
            ASSERT_TRUE(move) << "seed " << seed << ", turn " << turn;
            move->to ? driver().swap(move->from, *move->to) : driver().touch(move->from);
            driver().settle();
            ASSERT_EQ(snapshot(scene().grid()), headless[turn]) << "seed " << seed << ": turn " << turn << " differs";
        }
        quit();
    }
}

}  // namespace
}  // namespace quillo
