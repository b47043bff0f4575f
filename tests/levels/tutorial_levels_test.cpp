/*
 * Plays the tutorial levels through the real scene and checks what the player sees at each step.
 * start() brings up a fresh game for a seed, a window and a test group; follow() compares the step
 * on screen with the script, measures the layout and then does what the step asks. A lesson is
 * played to its end and once more with a skip, and both must lead to free play. Rectangles are
 * compared in world coordinates, because the shroud, the bubble and the board have local spaces of
 * their own. Further tests change the window while things move.
 */
#include "board/element_kinds.h"
#include "board/grid.h"
#include "board_view/grid_view.h"
#include "core/player/player.h"
#include "core/quillo_const.h"
#include "drive/match_scene.h"
#include "engine/scene/canvas.h"
#include "level_files.h"
#include "match/hand_boosters/hand_booster_asset_view.h"
#include "match/match_view_interface.h"
#include "match/tutorial/shroud_with_holes.h"
#include "match/tutorial/tutorial_data.h"
#include "match/tutorial/tutorial_script.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

using enum ElementType;
using Step = TutorialScriptStep;

/// A tutorial, the kinds that the holes of its first step show, and the steps, by index, that take an element that the
/// step before leaves for their target.
struct Lesson {
    int level;
    std::set<ElementType> shows;
    // Members are initialised in order, so this default can copy the set above it. A lesson names
    // it only where the groups differ, as for levels 12 and 52.
    std::set<ElementType> showsToTesters = shows;
    std::set<std::size_t> targeted = {};
};
// An empty set stands for a first step that has no cells in its holes; a hole over an empty cell
// would give NONE instead. The resizing tests take the entry at index 1, so its place in the list
// matters.
const Lesson kLessons[] = {
    {1, {SIMPLE}},
    {.level = 2, .shows = {SIMPLE}, .targeted = {1, 3}},
    {5, {}},
    {6, {SIMPLE, BLOCKER_COCOS}},
    {7, {}},
    {8, {SIMPLE, JELLY_CHAIN}},
    {12, {PAPER_LANTERN_LAMP}, {FRUIT_PLATE}},
    {14, {SURPRISE_BOX}},
    {30, {SIMPLE}},
    {52, {FRUIT_PLATE}, {PAPER_LANTERN_LAMP}},
    {104, {STONE_ROCK}},
    {120, {BLOCKER_DJEMBE_DRUM}},
    {282, {SIMPLE}},
    {286, {SIMPLE, BUBBLE_SPONGE}},
};

/// The narrowest shape that the canvas takes, the usual one and the widest.
const Vec2 kWindows[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

class TutorialLevels : public GameTest, public testing::WithParamInterface<std::tuple<Lesson, Vec2>> {
protected:
    static const Lesson& lesson() { return std::get<0>(GetParam()); }

    /// Follows the tutorial in both test groups, and skips it, at a later step with each seed.
    void takeLesson(int seed) {
        for (const bool isTester : {false, true}) {
            SCOPED_TRACE(fmt::format("seed {}{}", seed, isTester ? ", a tester" : ""));
            const std::vector<Step> steps = tutorialScript(lesson().level, isTester);

            start(seed, isTester);
            // Read before any step is followed, since the kinds come from the live grid and the
            // first move changes it.
            EXPECT_EQ(kindsAt(steps.front().holes), isTester ? lesson().showsToTesters : lesson().shows);
            for (std::size_t i = 0; i < steps.size(); ++i) follow(steps[i], i);
            expectFreePlay();

            start(seed, isTester);
            // The remainder is below the number of steps, so at least one is left to skip. With
            // four steps, seed 1 skips at index 1, seed 3 at index 3 and seed 4 at index 0.
            for (std::size_t i = 0; i < seed % steps.size(); ++i) follow(steps[i], i);
            run("tap ButtonClicked; settle");
            expectFreePlay();
        }
    }

    // The options and the level's file are put in place between quit() and driver(), so that the
    // new game finds them. The preferences are cleared before the group is stored, or the group
    // would be lost, and it must be stored before the match starts.
    void start(int seed, bool isTester) {
        quit();
        options.game.seed = seed;
        options.windowSize = std::get<1>(GetParam());
        // A match scene that is started by itself does not look for the group's own file.
        const char* group = isTester ? Player::LEVELS_TESTER_TAG : "R";
        files.write(fmt::format("Data/Levels/{}.json", lesson().level), levelText(lesson().level, group));
        driver();
        platform::prefs().deleteAll();
        platform::prefs().setString("ABTestGroup", group);
        driver().startMatch(lesson().level);
        driver().settle();
    }

    // Fetched anew at each call, because start() replaces the match.
    static MatchScene scene() { return MatchScene::current().value(); }

    static std::set<ElementType> kindsAt(const std::vector<CellRC>& cells) {
        std::set<ElementType> kinds;
        for (const CellRC cell : cells) {
            const IElement* element = scene().grid().getTopElement(cell);
            // An empty cell adds NONE, which lets expectHolesInSight notice a hole that shows
            // nothing.
            kinds.insert(element ? element->Type() : NONE);
        }
        return kinds;
    }

    // Checks a step, then performs it. A failed ASSERT leaves this function but not its caller, so
    // takeLesson goes on to the next step. What the step shows is read before the action, which
    // moves the tutorial on.
    void follow(const Step& step, std::size_t index) {
        const TutorialData* shown = bound<MatchViewInterface>().activeTutorialStep();
        ASSERT_TRUE(shown) << step.text;
        ASSERT_EQ(shown->txtHint, step.text);
        driver().wait(1);
        expectHolesInSight(step);
        // In level 2 the steps with index 1 and 3 must have one target each; the other steps of
        // the lessons have none.
        EXPECT_EQ(shown->targetableTokens.size(), lesson().targeted.contains(index) ? 1u : 0u) << step.text;

        // A copy, to compare with the count after the action. A swap or a tap must cost one move,
        // and a step that is closed with its button none.
        const int moves = bound<Player>().Moves;
        const auto* swap = std::get_if<Step::Swap>(&step.action);
        const auto* tap = std::get_if<Step::Tap>(&step.action);
        if (swap) driver().swap(swap->from, swap->to);
        if (tap) driver().touch(step.target.value());
        if (!swap && !tap) driver().tap("ButtonClicked");
        driver().settle();
        EXPECT_EQ(bound<Player>().Moves, swap || tap ? moves - 1 : moves) << step.text;
    }

    static void expectHolesInSight(const Step& step) {
        // The ASSERT below guards the dereferences that follow, here and in the helpers that take
        // the shroud by reference.
        const auto* shroud = engine::stage().find<ShroudWithHoles>();
        ASSERT_TRUE(shroud);
        const engine::Node* bubble = shroud->node().parent()->find("Bubble");
        const engine::Rect covered = bubble->worldTransform().bounds(bubble->rect());
        for (const engine::Rect& hole : shroud->holes()) {
            EXPECT_TRUE(shroud->node().worldTransform().bounds(hole).intersection(covered).empty()) << step.text;
        }
        EXPECT_FALSE(kindsAt(step.holes).contains(NONE)) << step.text;
        EXPECT_THAT(screen::flawedTexts(), testing::IsEmpty());
        EXPECT_THAT(scene().viewMismatches(), testing::IsEmpty()) << step.text;
        expectLaidOut(step, *shroud);
        expectHolesOverCells(step, *shroud);
        expectHudClearOfBoard();
    }

    static engine::Rect areaOf(const engine::Node& node) { return node.worldTransform().bounds(node.rect()); }

    /// Each of the step's cells shows through a hole, and the shroud dims the whole window.
    static void expectHolesOverCells(const Step& step, const ShroudWithHoles& shroud) {
        const engine::Rect screen = areaOf(*engine::stage().findTagged("MainCanvas"));
        EXPECT_EQ(areaOf(shroud.node()), screen);
        // The points are drawn one hundredth of the way to the centre, so that rounding at the
        // very edge does not decide. On a screen from 0 to 100, the corner at 0 is tried at 0.5.
        for (const Vec2 corner : {screen.min, screen.max, Vec2(screen.min.x, screen.max.y)}) {
            EXPECT_TRUE(shroud.draws(shroud.node().toLocal(corner + (screen.center() - corner) * 0.01f)));
        }
        // The holes of a Gift step are not held against the cells of the board, so its check ends
        // with the dimming.
        if (std::holds_alternative<Step::Gift>(step.action)) return;
        const GridView& board = *engine::stage().find<GridView>();
        for (const CellRC cell : step.holes) {
            const Vec2 middle = board.convertToPosition(cell);
            // One hole may serve several cells: it is enough that some hole contains the middle of
            // the cell.
            EXPECT_TRUE(std::ranges::any_of(
                shroud.holes(),
                [&](const engine::Rect& hole) { return shroud.node().worldTransform().bounds(hole).contains(middle); }))
                << "no hole over a cell: " << step.text;
        }
    }

    /// The moves, the goals and the level's header stand on the screen, beside the board and clear of it.
    static void expectHudClearOfBoard() {
        const engine::Rect screen = areaOf(*engine::stage().findTagged("MainCanvas"));
        const engine::Rect board = engine::stage().find<GridView>()->cellArea();
        // With an empty board the intersections below would be empty as well, and the checks would
        // pass without testing anything.
        ASSERT_FALSE(board.empty());
        for (const char* name : {"Moves", "Goals/List", "Level Header", "Level Rollback Button"}) {
            const engine::Node* part = engine::stage().root().findBelow(name);
            ASSERT_TRUE(part) << name;
            const engine::Rect area = areaOf(*part);
            EXPECT_TRUE(screen.contains(area.min) && screen.contains(area.max)) << name << " is off the screen";
            // Compares the part with just the rows at its own height. On a board of uneven width,
            // a part may stand beside a narrow row even where a wider row elsewhere reaches
            // further out.
            const engine::Rect rows = engine::stage().find<GridView>()->cellAreaBetween(area.min.y, area.max.y);
            EXPECT_TRUE(area.intersection(rows).empty()) << name << " stands on the board";
        }
    }

    /// The holes, the bubble, the arrow and the hand boosters are on the screen with a margin, the bubble covers no
    /// button, and the boosters stand clear of the board.
    static void expectLaidOut(const Step& step, const ShroudWithHoles& shroud) {
        constexpr float kMargin = 24;  // in canvas units
        const engine::Rect screen = areaOf(shroud.node());
        // Turns canvas units into world units. If a canvas 1200 wide fills a screen 12 wide, the
        // margin is 24 * 12 / 1200 = 0.24.
        const float margin = kMargin * screen.width() / engine::camera().canvasSize().x;
        const engine::Rect inner{screen.min + margin, screen.max - margin};
        const auto expectInside = [&](const engine::Rect& area, const std::string& what) {
            EXPECT_TRUE(inner.contains(area.min) && inner.contains(area.max))
                << what << " is too close to the edge: " << step.text;
        };
        const auto overlap = [](const engine::Rect& one, const engine::Rect& other) {
            return !one.intersection(other).empty();
        };

        for (const engine::Rect& hole : shroud.holes())
            expectInside(shroud.node().worldTransform().bounds(hole), "a hole");
        const engine::Node& parts = *shroud.node().parent();
        const engine::Node& bubble = *parts.find("Bubble");
        expectInside(areaOf(bubble), "the bubble");
        const engine::Node& answer = *bubble.find("Answer");
        // The button is measured only while it is active; a hidden one neither has to fit nor
        // counts as covering a booster.
        if (answer.activeInHierarchy()) expectInside(areaOf(answer), "the bubble's button");
        // The arrow is measured when the step gives it something to point at, or when the step is
        // a Gift, even if that names no arrow.
        const bool pointsAtSomething =
            !std::holds_alternative<std::monostate>(step.arrow) || std::holds_alternative<Step::Gift>(step.action);
        if (pointsAtSomething) expectInside(areaOf(*parts.find("Arrow")), "the arrow");

        // Must not be smaller than the side of the largest board, because cells beyond it would be
        // left out of the measurement.
        constexpr int kLargestSide = 11;
        const GridView& board = *engine::stage().find<GridView>();
        // Starts at the top of the screen and sinks to the lowest edge of a cell, as y grows
        // upwards.
        float boardBottom = screen.max.y;
        for (int row = 0; row < kLargestSide; ++row) {
            for (int column = 0; column < kLargestSide; ++column) {
                if (!board.hasCell({row, column})) continue;
                // Half a cell off the middle in both directions gives the lower left corner.
                const Vec2 edge = board.convertToLocalPosition(row, column) - QuilloConst::GRID_CELL_SIZE / 2.0f;
                boardBottom = std::min(boardBottom, board.node().toWorld(edge).y);
            }
        }
        for (const HandBoosterAssetView* booster : engine::stage().findAll<HandBoosterAssetView>()) {
            const engine::Rect button = areaOf(booster->node());
            expectInside(button, "a hand booster");
            EXPECT_FALSE(overlap(button, areaOf(bubble)) ||
                         (answer.activeInHierarchy() && overlap(button, areaOf(answer))))
                << "the bubble covers a hand booster: " << step.text;
            EXPECT_LT(button.max.y, boardBottom) << "a hand booster stands on the board";
        }
    }

    // The random move proves that input is open again, and the second look that the move did not
    // bring the tutorial back.
    void expectFreePlay() {
        EXPECT_FALSE(bound<MatchViewInterface>().activeTutorialStep());
        EXPECT_EQ(driver().play(bot::Strategy::Random, 1), 1);
        EXPECT_FALSE(bound<MatchViewInterface>().activeTutorialStep());
    }
};

TEST_P(TutorialLevels, CanBeFollowedAndSkipped) {
    takeLesson(1);
}

// A name of its own, so that the long run can have other parameters than the short one.
class TutorialLevelsSweep : public TutorialLevels {};

TEST_P(TutorialLevelsSweep, CanBeFollowedAndSkippedOnManySeeds) {
    // Seed 1 is covered by the short test. Each call starts four matches, two for each group, so
    // these nineteen seeds make 76 for a lesson.
    for (int seed = 2; seed <= 20; ++seed) takeLesson(seed);
}

class TutorialLevelsResized : public TutorialLevels {
protected:
    void resize(Vec2 window) {
        SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
        driver().resize(window);
        // No wait or settle() comes before this, so a layout that catches up later fails.
        expectHudClearOfBoard();
    }
};

// In the frame that the window takes another shape: in a step, in the cascade of its swap, and with a popup open.
TEST_P(TutorialLevelsResized, LayOutAgainAtOnceWhenTheWindowChanges) {
    const std::vector<Step> steps = tutorialScript(lesson().level, false);
    // The first step is followed by a swap and steps[1] is checked after it, so the lesson needs
    // both.
    ASSERT_GE(steps.size(), 2u);
    const auto* swap = std::get_if<Step::Swap>(&steps.front().action);
    ASSERT_TRUE(swap);
    start(1, false);
    for (const Vec2 window : kWindows) {
        resize(window);
        expectHolesInSight(steps.front());
    }

    driver().swap(swap->from, swap->to);
    for (const Vec2 window : kWindows) {
        // The swap is not settled yet: the window changes about 0.1, 0.2 and 0.3 seconds into what
        // it set off.
        driver().wait(0.1);
        resize(window);
    }
    driver().settle();
    driver().wait(1);
    expectHolesInSight(steps[1]);

    run("tap ButtonClicked; settle; tap OnLevelRollbackButtonClicked; settle");
    // Without an open popup the loop below would only repeat the plain case.
    ASSERT_THAT(screen::popups(), testing::Not(testing::IsEmpty()));
    for (const Vec2 window : kWindows) resize(window);
    EXPECT_THAT(scene().viewMismatches(), testing::IsEmpty());
}

// A banner that slides in keeps to the window's left edge while the window changes under it.
class NotificationBanner : public GameTest {};

TEST_F(NotificationBanner, SlidesInToTheEdgeOfTheWindowThatItHasWhenItStops) {
    run("start match 3; settle");
    auto& views = bound<MatchViewInterface>();
    views.addTutorial({std::make_shared<TutorialData>(
        TutorialData{.txtHint = "Moves", .actionType = TutorialActionType::NOTIFICATION})});
    views.showTutorial();
    run("wait 0.3");  // halfway in
    driver().resize({1024, 768});
    run("wait 0.5");
    const engine::Node& banner = *engine::stage().findNode("Notification");
    ASSERT_TRUE(banner.activeInHierarchy());
    // Measured after the window has changed, since the expected place depends on the width. With a
    // width of 2, the banner's origin belongs 0.9 to the right of the view's left edge.
    const float width = banner.worldTransform().bounds(banner.rect()).width();
    EXPECT_NEAR(banner.worldPosition().x, engine::camera().view().min.x + 0.45f * width, 0.01f);
}

// Gives names such as 12_1280x720: GoogleTest takes letters, digits and underscores, and level and
// window together make a name unique.
std::string nameOf(const testing::TestParamInfo<std::tuple<Lesson, Vec2>>& info) {
    const auto& [lesson, window] = info.param;
    return fmt::format("{}_{}x{}", lesson.level, window.x, window.y);
}

// Fourteen lessons in three windows make 42 tests.
INSTANTIATE_TEST_SUITE_P(, TutorialLevels, testing::Combine(testing::ValuesIn(kLessons), testing::ValuesIn(kWindows)),
                         nameOf);
// Each seed gives other pieces, not another layout: the usual window is enough.
INSTANTIATE_TEST_SUITE_P(, TutorialLevelsSweep,
                         testing::Combine(testing::ValuesIn(kLessons), testing::Values(Vec2{1280, 720})), nameOf);
INSTANTIATE_TEST_SUITE_P(, TutorialLevelsResized,
                         testing::Combine(testing::Values(kLessons[1]), testing::Values(kWindows[1])), nameOf);

}  // namespace
}  // namespace quillo
