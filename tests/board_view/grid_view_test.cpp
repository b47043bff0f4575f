/*
 * Plays small levels through the real board view and checks what comes of them: nodes, sprites,
 * sounds, texts, frame counts and pixels. A test starts a board, acts on it directly, by a
 * scripted command or through the bot, lets engine time pass, and only then looks at the result,
 * so its waits are part of what it checks. Callbacks and sounds gather in the fixture's records,
 * which tests with several cases empty by std::exchange before the next case. The first tests look
 * at single views and pools, the middle ones at movement, goals and sounds over a turn, and the
 * last ones at whole games and pictures.
 */
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "board/element_kinds.h"
#include "board_scene_test.h"
#include "board_view/effects/element_destroy_view.h"
#include "board_view/element_sprite_provider.h"
#include "board_view/quillo_cell_view.h"
#include "core/audio/audio_sfx.h"
#include "core/quillo_const.h"
#include "engine/base/temp_folder.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "match/hud/goal_abstract_view.h"
#include "match/turns/element_swap_command.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GridViewTest = BoardSceneTest;

// Positions pass through float transforms and tweens, so they are compared by distance. The same
// tolerance serves board units and world units.
constexpr float kClose = 1e-3f;
// The seed stands for its board only as long as randomLevel makes the same choices from it; three
// tests below depend on that board.
constexpr int kSeedWithEightFeatures = 15;

TEST_F(GridViewTest, CellsAndPointsConvertBothWays) {
    startBoard(kOneMove);
    EXPECT_EQ(board().node().localScale(), Vec2(1.05f));
    EXPECT_EQ(QuilloConst::GRID_SCALE(), 1.05f);
    // Cells lie 118 units apart around the board's middle, with y pointing up while rows count
    // down.
    EXPECT_EQ(board().convertToLocalPosition(0, 0), Vec2(-177, 118));
    // A double piece is centred between its four cells. Named by (0, 3), centred at (177, 118), it
    // also takes the column to the left and the row below, which moves the centre by 59 each way
    // to (118, 59).
    const Vec2 footprint = board().node().toLocal(board().convertToPosition(0, 3, ElementSize::Double));
    EXPECT_LT(engine::distance(footprint, {118, 59}), kClose);

    const auto cellAt = [](Vec2 local) { return board().ConvertToCell(board().node().toWorld(local)); };
    // One unit inside two borders: column 3 starts at x = 118 and row 1 ends at y = -59.
    EXPECT_EQ(cellAt({119, -58}), (CellRC{1, 3}));
    // Off the board the two ends differ. The top edge is at 177, and 30 units above it still gives
    // row 0, while the same distance below the bottom edge gives row 3, one past the last row. A
    // caller can't take the result for a cell that exists.
    EXPECT_EQ(cellAt({1, 207}), (CellRC{0, 2}));
    EXPECT_EQ(cellAt({1, -207}), (CellRC{3, 2}));

    EXPECT_EQ(GridView::GetLocation({{3, 2}, ElementLayer::SUBSTATE}), ElementPhysicalLocation::GROUND);
    // A holder without a cell has a location too, so Undefined may be passed here.
    EXPECT_EQ(GridView::GetLocation(CellHolder::Undefined), ElementPhysicalLocation::AIR);
}

// A border shows on a side where a cell meets a hole. An outer corner needs holes on both sides
// and on the diagonal, which is why "._._....." has two borders but no corner. An inner corner
// needs a hole on the diagonal between two cells, and it shows even if the middle itself is a
// hole, as in the last case, where "Back" is missing.
TEST_F(GridViewTest, TheFrameFollowsTheHolesAroundACell) {
    const struct {
        std::string holes;  // three rows of three, with the cell in the middle
        std::vector<std::string> shown;
    } cases[] = {
        {".........", {"Back"}},
        {"_........", {"Back", "Top Left Inner"}},
        {"____.._..", {"Back", "Top Border", "Left Border", "Top Left Outer"}},
        {"....._.__", {"Back", "Bottom Border", "Right Border", "Bottom Right Outer"}},
        {"._._.....", {"Back", "Top Border", "Left Border"}},
        {"_._._____", {"Top Left Inner"}},
    };
    startBoard(kOneMove);
    for (const auto& [holes, shown] : cases) {
        const auto hole = [&](int index) { return holes[index] == '_'; };
        // A new parent for each case keeps the pieces of earlier cases out of the names gathered
        // below.
        engine::Node& all = engine::stage().root().createChild("Cell");
        // The holes go in as middle, top, right, left and bottom, then the corners top left, top
        // right, bottom left and bottom right. The string is indexed along its rows, so 1 is above
        // the middle and 3 is left of it.
        engine::instantiate("prefab/board/cell", &all)
            .get<QuilloCellView>()
            ->init({{}, hole(4), hole(1), hole(5), hole(3), hole(7), hole(0), hole(2), hole(6), hole(8)}, all, all);
        std::vector<std::string> names;
        for (const auto* piece : all.getAllInChildren<engine::Graphic>()) names.push_back(piece->node().name);
        EXPECT_THAT(names, testing::UnorderedElementsAreArray(shown)) << holes;
    }
}

TEST_F(GridViewTest, SpritesAreFoundByKindColourAndCharge) {
    startBoard(kOneMove);
    const auto& sprites = bound<ElementSpriteProvider>();
    EXPECT_EQ(sprites.fetch(ElementType::SIMPLE, ElementColor::RED, 0)->path, "texture/Sprites/SIMPLE_RED");
    // Kind, colour and charge are folded into one key, and red with a charge of 7 folds into the
    // key that yellow has. The lookup must give nothing here, not a sprite of the wrong colour.
    EXPECT_EQ(sprites.fetch(ElementType::SIMPLE, ElementColor::RED, 7), nullptr) << "the key of yellow";
    EXPECT_EQ(sprites.fetch(ElementType::BOOSTER_SQUARE, ElementColor::NONE, 0)->path,
              "texture/Sprites/BOOSTER_SQUARE");
    // The charge is left out of a crystal's key, so a red crystal finds the same sprite with
    // charge 3 as with none.
    EXPECT_EQ(ElementSpriteProvider::getSpriteKey(ElementType::CHARGING_CRYSTAL, ElementColor::RED, 3),
              ElementSpriteProvider::getSpriteKey(ElementType::CHARGING_CRYSTAL, ElementColor::RED, 0));
}

TEST_F(GridViewTest, AViewDeletedInMidTweenComesBackOnceAndAtRest) {
    startBoard(kOneMove);
    ElementViewAbstract& view = viewAt({0, 0});
    // Left alone, this would reach zero after one second and call the note; the deletion comes
    // halfway.
    tween::scale(view.node(), 0, 1).onComplete(note("shrunk"));
    tween::rotate(view.node(), 90, 1).loops(engine::kForever);
    run("wait 0.5");
    board().DeleteElement(&view);
    // The second deletion must do nothing. If it put the view into the pool again, two later
    // pieces would be given the same view.
    board().DeleteElement(&view);
    EXPECT_EQ(board().GetElementView(view.token), nullptr);
    run("wait 0.1");

    const auto take = [](ElementType type) { return board().GetElementInstance(type, board().GetTopLayer()); };
    // Views are pooled by kind, so a request for another kind must not get this one.
    EXPECT_NE(take(ElementType::BLOCKER_COCOS), &view);
    EXPECT_EQ(take(ElementType::SIMPLE), &view);
    // The view was handed out by the line above, so a second request has to give a different one.
    EXPECT_NE(take(ElementType::SIMPLE), &view);
    // This runs past the point where the shrinking would have ended, so a tween that had outlived
    // the deletion would show in the scale, the rotation or the calls.
    run("wait 1");
    EXPECT_TRUE(view.node().activeInHierarchy());
    EXPECT_EQ(view.node().localScale(), Vec2(1));
    EXPECT_EQ(view.node().localRotation(), 0);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(GridViewTest, APiecesBurstOutlivesItsReportAndGoesBackToThePoolThatItsTemplateShares) {
    startBoard(kOneMove);
    const auto bursts = [](engine::Search search) {
        return board().node().getAllInChildren<ElementDestroyView>(search).size();
    };
    // Idle bursts are counted as well. The same total at the end means that the burst came out of
    // the pool and went back, with none added or lost.
    const std::size_t made = bursts(engine::Search::All);
    IElement& piece = *scene().grid().getTopElement({0, 0});
    // The loop below stops once the piece is passive, so the piece has to be active before it is
    // cleared.
    piece.SetElementActive();
    board().ClearElement(piece.token(), std::nullopt);
    int frames = 0;
    // The limit of 60 frames lets the test fail on the time below, where it would otherwise hang
    // if the piece never reported.
    for (; !piece.IsPassive() && frames < 60; ++frames) driver().frames();
    EXPECT_NEAR(frames * kFrameSeconds, 0.1, 0.04);
    EXPECT_FALSE(board().GetElementView(piece.token()));
    // The piece has reported and its view has gone after about 0.1 seconds, yet its burst is still
    // playing: the turn doesn't wait for the effect.
    EXPECT_EQ(bursts(engine::Search::Active), 1U);

    run("wait 1.5");
    EXPECT_EQ(bursts(engine::Search::Active), 0U);
    // Asking again for that template, with another capacity, gives the pool that the pieces filled.
    ASSERT_TRUE(board().GetElementDestroyViewPool(engine::resources().loadTemplate("prefab/effects/piece-burst"), 5));
    EXPECT_EQ(bursts(engine::Search::All), made);
}

TEST_F(GridViewTest, ATurnEndsEvenIfEveryViewIsMissing) {
    // A plain match, a refusal, a merge into a booster, and each booster alone and with another.
    for (const char* pair :
         {".2 .1", ".3 .4", ".1 .2", "> .4", "@ o", "r .4", "r o", "RSHP .4", "RSHP RSHP", "RSHP ^"}) {
        SCOPED_TRACE(pair);
        // The pair fills the first two cells of row 2, which are the ones swapped below.
        startBoard(fmt::format(".2 .3 .2 .5 / .2 .4 .5 .6 / {} .6 .3 / .4 .1 .3 .5 / .5 .1 .6 .4", pair));
        // The tokens are read before the views are deleted. The command works on tokens, so it can
        // still be given when no view is left.
        const ElementSwapData swap{tokenAt({2, 0}), tokenAt({2, 1})};
        while (!board().elementViews().empty()) board().DeleteElement(board().elementViews().begin()->first);
        bound<ElementSwapCommand>().Execute(swap);
        run("settle");
    }
    // Missing views may not hold up a turn, but they must be reported. One check covers the boards
    // of all pairs.
    EXPECT_GT(expectProblem("has no view"), 0);
}

TEST_F(GridViewTest, ATurnEndsEvenIfItsEffectOrAnimationsAreMissing) {
    // Both files are replaced before the board starts, so that it loads an effect without its
    // component and a rig without bones or animations.
    files.write("prefab/stripe-effect.json", "{}");
    files.write("rigs/boosters/flyer.json", R"({"bones": []})");
    startBoard("RSHP > .2 .3 / .4 .5 .1 .6 / .1 .1 .4 .5");
    run("swap 0 0 0 1; settle");
    EXPECT_THAT(scene().viewMismatches(), IsEmpty());
    for (const char* problem : {"no stripe effect", "lacks the component", "has no animation"}) {
        EXPECT_GT(expectProblem(problem), 0) << problem;
    }
}

TEST_F(GridViewTest, ARouteHopsAcrossAnUndefinedHolderAndAWaterTrackIsSlower) {
    startBoard(kOneMove);
    ElementViewAbstract& view = viewAt({0, 0});
    const auto top = [](int row, int column) { return CellHolder(row, column, ElementLayer::TOP); };
    const auto distanceTo = [&](CellRC cell) {
        return engine::distance(view.node().worldPosition(), board().convertToPosition(cell));
    };

    // The undefined holder in front of the target marks a jump: the piece must vanish at one cell
    // and appear at the other, with nothing seen on the way.
    view.startMoving({CellHolder::Undefined, top(0, 3)}, false);
    for (int frame = 0; frame < 45; ++frame) {
        driver().frames();
        // The piece counts as between the cells when it is more than 0.2 world units from the
        // nearer one. There its scale has to be zero.
        const bool isBetween = std::min(distanceTo({0, 0}), distanceTo({0, 3})) > 0.2f;
        EXPECT_FALSE(isBetween && view.node().localScale().x > 0) << "seen sliding in frame " << frame;
    }
    EXPECT_EQ(view.node().localScale(), Vec2(1));
    EXPECT_EQ(view.holder, top(0, 3));

    view.startMoving({top(1, 3)}, true);
    // On a water track the step to the next row is still under way after 0.2 seconds and over
    // after 0.3.
    run("wait 0.2");
    EXPECT_GT(distanceTo({1, 3}), 0.01f);
    run("wait 0.1");
    EXPECT_LT(distanceTo({1, 3}), kClose);
}

// Every piece that is drawn, in the board's units, as far as its rectangle, cut and clip let it show; with it, the
// piece's whole rectangle.
struct ShownPiece {
    engine::Rect shown;
    // This is narrowed by the item's clip but not by its cut, so what it covers beyond the shown
    // part is what the cut hides. A graphic cut into several parts gives several entries with the
    // same whole.
    engine::Rect whole;
};
std::vector<ShownPiece> shownPieces() {
    const engine::Node& grid = engine::stage().find<GridView>()->node();
    // Results are given in the board's own units, so they can be compared with
    // convertToLocalPosition whatever the board's scale.
    const engine::Affine worldToBoard = grid.worldTransform().inverse();
    std::vector<ShownPiece> shown;
    engine::Painter painter;
    for (const engine::Painter::Item& item : painter.order()) {
        // A graphic may sit deep inside a piece, so the search climbs to the nearest element view
        // and stops at the grid. Graphics that belong to no piece, such as the board's frame, are
        // skipped.
        const engine::Node* node = &item.graphic->node();
        while (node && node != &grid && !node->get<ElementViewAbstract>()) node = node->parent();
        const auto* view = node ? node->get<ElementViewAbstract>() : nullptr;
        // Pieces that are leaving are not bound to the cells, and invisible ones can't show
        // anywhere.
        if (!view || view->isLeaving() || item.opacity <= 0 || item.graphic->alpha() <= 0) continue;
        const engine::Node& drawn = item.graphic->node();
        const engine::Rect whole = drawn.worldTransform().bounds(drawn.rect()).intersection(item.clip);
        for (const engine::Rect& part : painter.cutOf(item)) {
            const engine::Rect area = whole.intersection(part);
            if (!area.empty()) shown.push_back({worldToBoard.bounds(area), worldToBoard.bounds(whole)});
        }
    }
    return shown;
}

TEST_F(GridViewTest, MovingPiecesShowOnlyOverTheCellsAndTheirFrame) {
    // The frame's width past a cell's edge, and a little more.
    constexpr float kFrame = 40;
    // Each rectangle is tested at 12 by 12 points, from corner to corner.
    constexpr int kSamples = 12;
    const struct {
        const char* why;
        const char* cells;
        const char* colors;  // few, where a board must not run out of moves
    } boards[] = {
        {"new pieces come in above columns that start a row down",
         "_ .1 .2 _ .3 / .4 .5 .6 .2 .1 / .2 .3 .4 .5 .1 / .5 .6 .1 .2 .3 / .1 .2 .3 .4 .5", ""},
        {"pieces fall across holes inside the board",
         ".1 .2 .3 .1 .2 / .2 _ .1 _ .3 / .3 .1 .2 .3 .1 / .1 .2 _ .1 .2 / .1 .1 .2 .1 .3", "1,2,3"},
        {"pieces roll past the corners of holes under stones",
         ".1 u .2 u .3 / .2 _ .3 _ .1 / .3 .1 .2 .3 .1 / .1 .2 .3 .1 .2 / .1 .1 .2 .1 .3", "1,2,3"},
    };
    for (const auto& [why, cells, colors] : boards) {
        SCOPED_TRACE(why);
        startLevel({.board = cells, .colors = colors});
        // All three boards are five by five, and this moves the origin from the middle to the top
        // left corner.
        const Vec2 half = Vec2(5, 5) / 2.0f;
        const auto onBoard = [&](Vec2 point) {
            // The y axis is turned over because rows count downwards. The middle of the board, (0,
            // 0), becomes (2.5, 2.5) and so falls in cell (2, 2).
            const Vec2 place = Vec2(point.x, -point.y) / QuilloConst::GRID_CELL_SIZE + half;
            // Points above or left of the board are negative here, and a plain cast would pull
            // -0.3 to 0 where floor gives -1.
            const CellRC near{static_cast<int>(std::floor(place.y)), static_cast<int>(std::floor(place.x))};
            // A point in the frame lies in the cell next to the one that the frame belongs to.
            // Looking one cell around is enough as long as kFrame is smaller than a cell.
            for (int row = near.row - 1; row <= near.row + 1; ++row) {
                for (int column = near.column - 1; column <= near.column + 1; ++column) {
                    const Vec2 offset = glm::abs(point - board().convertToLocalPosition(row, column));
                    const Vec2 reach = QuilloConst::GRID_CELL_SIZE / 2.0f + kFrame;
                    if (board().hasCell({row, column}) && offset.x <= reach.x && offset.y <= reach.y) return true;
                }
            }
            return false;
        };
        // The callback returns false to stop, which limits the report to one failure for each
        // shown part.
        const auto samples = [&](const engine::Rect& area, auto&& each) {
            for (int i = 0; i < kSamples * kSamples; ++i) {
                const Vec2 share = Vec2(i % kSamples, i / kSamples) / static_cast<float>(kSamples - 1);
                // The points stay one unit inside the rectangle, so rounding at an edge that
                // touches the limit isn't taken for a piece out of place.
                if (!each(glm::mix(area.min + 1.0f, area.max - 1.0f, share))) return;
            }
        };
        int framesSeen = 0;
        int hidden = 0;
        bool failed = false;
        // The check runs at the end of every frame, because a piece may be out of place only while
        // it moves and be right again when the turn is over.
        engine::Engine::current().frameEnded.subscribe(board(), [&] {
            ++framesSeen;
            for (const auto& [shown, whole] : shownPieces()) {
                samples(shown, [&](Vec2 point) {
                    if (onBoard(point)) return true;
                    ADD_FAILURE() << "frame " << framesSeen << " shows a piece at " << point.x << ", " << point.y;
                    failed = true;
                    return false;
                });
                samples(whole, [&](Vec2 point) {
                    // Counts points off the board that a piece covers but doesn't show. Without
                    // any, the board would never have put the cutting to the test.
                    hidden += !onBoard(point) && !shown.contains(point);
                    return true;
                });
            }
        });
        // The frames pass inside this call, so the subscriber above does its work here.
        EXPECT_EQ(driver().play(bot::Strategy::Greedy, 6), 6);
        EXPECT_GT(hidden, 0) << "no piece passed a place off the board";
        EXPECT_FALSE(failed);
        EXPECT_THAT(scene().viewMismatches(), IsEmpty());
    }
}

TEST_F(GridViewTest, ShuffledPiecesWaitInTheMiddleForTheResult) {
    startBoard(kOneMove);
    ElementData moved = scene().grid().getTopElement({0, 0})->toElementData();
    // Only this copy gets the new cell. The grid keeps its piece at (0, 0), so the view can learn
    // the new place from the passed data alone.
    moved.rc = {2, 3};
    const ElementViewAbstract& view = viewAt({0, 0});
    // No view has the token -1, and the shuffle must get along with that.
    board().OnGridShufflingBegin(std::array{moved.token, Token(-1)}, note("done"));
    run("wait 2");
    EXPECT_LT(engine::distance(view.node().worldPosition(), board().node().worldPosition()), kClose);
    board().OnGridShufflingComplete(std::array{moved});
    run("wait 1");
    // Counted from the note: two seconds of waiting in the middle, then half a second to reach the
    // new cells. The callback doesn't come before the result does.
    EXPECT_NEAR(secondsUntil["done"], 2.5, 0.04);
    EXPECT_EQ(view.holder.rc, moved.rc);
}

// A goal that reports at once when a flight asks it to take its piece, and whose kind can be
// changed between flights.
class ProbeGoal final : public GoalAbstractView {
public:
    void AnimateTaking(std::optional<GoalData>) override { onTaking(); }
    GoalViewType GetGoalViewType() const override { return type; }

    GoalViewType type = GoalViewType::BASKET;
    engine::Callback onTaking;
};

// Time and end depend on curve and goal together: a cubic flight takes 1.3 seconds to a sign but
// 0.5 to a hunter, where it also ends two units above the goal's position.
TEST_F(GridViewTest, EachKindOfGoalFlightTakesItsTimeAndEndsOnItsGoal) {
    const struct {
        BezierType curve;
        GoalViewType goal;
        double seconds;
        Vec2 end;
    } cases[] = {
        {BezierType::QUADRATIC, GoalViewType::BASKET, 0.5, {-9, 2}},
        {BezierType::CUBIC, GoalViewType::SIGN, 1.3, {-9, 2}},
        {BezierType::HIGHER_ORDER, GoalViewType::BASKET, 0.5, {-9, 2}},
        {BezierType::FIREFLY, GoalViewType::BASKET, 0.5, {-9, 2}},
        {BezierType::CUBIC, GoalViewType::HUNTER, 0.5, {-9, 4}},
    };
    startBoard(kOneMove);
    engine::Node& panel = board().node().createChild("Panel");
    auto& goal = panel.createChild("List").createChild("Goal").add<ProbeGoal>();
    goal.node().setWorldPosition({-9, 2});
    goal.onTaking = note("taken");
    for (const auto& [curve, type, seconds, end] : cases) {
        goal.type = type;
        engine::Node& flying = board().GetTopLayer().createChild("Flying");
        engine::startRoutine(
            flying, ElementViewAbstract::FlyToObjectAfterBeingCollected(&flying, &goal, {}, curve, 0, note("back")));
        // No frame has passed yet, so the routine has moved the object in its first step. It flies
        // under the goal's grandparent, not under the list that holds the goal.
        EXPECT_EQ(flying.parent(), &panel);
        // This outlasts the longest flight, 1.3 seconds.
        run("wait 1.5");
        // The goal takes the piece before the caller hears that the flight is over.
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("taken", "back"));
        EXPECT_NEAR(secondsUntil["back"], seconds, 0.02);
        EXPECT_LT(engine::distance(flying.worldPosition(), end), kClose);
        // Afterwards the object is back under the parent it started from.
        EXPECT_EQ(flying.parent(), &board().GetTopLayer());
    }
}

TEST_F(GridViewTest, ALongCascadeIsPraisedByItsLength) {
    const std::pair<int, const char*> cases[] = {
        {3, ""}, {4, "cool|good-move|awesome"}, {7, "excellent"}, {30, "amazing"}};
    startBoard(kOneMove);
    const std::size_t textsAtRest = screen::texts().size();
    for (const auto& [waves, praise] : cases) {
        board().OnGridEnabled(false);
        // Each call stands for one wave of the cascade. Disabling the grid opens the turn, and
        // enabling it again closes the count and gives the praise.
        for (int i = 0; i < waves; ++i) board().onElementMoved(false);
        board().OnGridEnabled(true);
        run("wait 0.5");
        EXPECT_EQ(screen::texts().size(), textsAtRest + (*praise ? 1 : 0));
        // The praise has to be gone before the next case counts the texts against the same number
        // at rest.
        run("wait 0.5");
        if (*praise) {
            EXPECT_THAT(std::exchange(heard, {}),
                        ElementsAre(testing::MatchesRegex(fmt::format("audio/praise-({})", praise))));
        }
        // Nothing else may have been heard; after three waves that means no sound at all.
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(GridViewTest, EachTurnClimbsItsOwnLadderAndIsPraisedWhenItGivesTheBoardBack) {
    // On the left a column that unwinds in six waves once (6, 0) and (7, 0) are swapped; on the right, swapping (1, 2)
    // with (2, 2) is a plain match. Stone heads keep new pieces out and the two apart.
    std::string cells = "u u u";
    const char* left = "1 2 3 2 3 1 2 1 1 2 2 3 3 2 2 3 3 2 2";
    const char* right = "1 2 1 1";
    // Digits stand at even places in the strings, hence the doubled index. The row of stones comes
    // first, so digit 5 is the piece at (6, 0). Swapping it with digit 6 lines up three 1s; once
    // they go, the 2s above and below meet, then the 3s, and so on for six waves.
    for (int row = 0; row < 19; ++row) {
        cells += fmt::format(" / .{} u {}", left[2 * row], row < 4 ? fmt::format(".{}", right[2 * row]) : "u");
    }
    startBoard(cells);
    // Reading empties the record, so each call gives the sounds since the last one, without those
    // that are neither match nor praise.
    const auto ladder = [this] {
        std::vector<std::string> sounds;
        std::ranges::copy_if(std::exchange(heard, {}), std::back_inserter(sounds), [](const std::string& sound) {
            return sound.starts_with("audio/match-") || sound.starts_with("audio/praise-");
        });
        return sounds;
    };

    // The second swap is asked for while the left column is still unwinding, and must be refused.
    run("swap 6 0 7 0; wait 0.5; swap 1 2 2 2; settle; wait 1");
    EXPECT_EQ(movesMade(), 1) << "the board is the turn's until it has settled";
    EXPECT_THAT(ladder(), ElementsAre("audio/match-1", "audio/match-2", "audio/match-3", "audio/match-4",
                                      "audio/match-5", "audio/match-6", "audio/praise-excellent"));

    // The same swap is accepted now. Its sounds start from the first step again, and a single wave
    // earns no praise.
    run("swap 1 2 2 2; settle; wait 1");
    EXPECT_EQ(movesMade(), 2);
    EXPECT_THAT(ladder(), ElementsAre("audio/match-1"));
}

TEST_F(GridViewTest, TheMatchSoundClimbsDoesNotStutterAndCanBeMuted) {
    startBoard(kOneMove);
    // Three plays come at 0, 0.05 and 0.15 seconds. The second is too close to the first and stays
    // silent, which leaves two sounds of the first step.
    for (const float pause : {0.05f, 0.1f, 0.0f}) {
        board().PlayMatchSFX();
        driver().wait(pause);
    }
    board().IncreaseMatchSFX();
    // No time has passed since the last play, but the step is a new one, so it is heard.
    board().PlayMatchSFX();
    AudioSFX::SetMuted(true);
    board().IncreaseMatchSFX();
    board().PlayMatchSFX();
    EXPECT_THAT(heard, ElementsAre("audio/match-1", "audio/match-1", "audio/match-2"));
}

TEST_F(GridViewTest, TheWinBannerHoldsItsCallerWhileItShows) {
    startBoard(kOneMove);
    const engine::Wait banner = board().ShowYouWin();
    // The two waits enclose the end of the banner: the caller is still held at 0.85 seconds and
    // free by 0.95.
    run("wait 0.85");
    EXPECT_THAT(screen::texts(), testing::Contains("You win!"));
    EXPECT_FALSE(banner.condition());
    run("wait 0.1");
    EXPECT_TRUE(banner.condition());
}

TEST_F(GridViewTest, TheSameSeedGivesTheSameGameDrawnOrNot) {
    constexpr int kTurns = 3;
    options.windowSize = {160, 90};
    const auto play = [&](const TestLevel& level, bool drawn) {
        startLevel(level);
        if (drawn) {
            engine::Engine::current().frameEnded.subscribe(board(),
                                                           [&window = driver().window()] { window.present(); });
        }
        EXPECT_EQ(driver().play(bot::Strategy::Greedy, kTurns), kTurns);
        // The frame count is part of the outcome, so drawing may change neither the state of the
        // game nor the number of frames it takes.
        const auto outcome = std::tuple(scene().describe().dump(), engine::frameCount(), heard);
        // What the first game saved would otherwise be there when the second one starts.
        platform::prefs().deleteAll();
        return outcome;
    };
    for (const TestLevel& level : {randomPlainLevel(6), randomLevel(kSeedWithEightFeatures)}) {
        const auto drawn = play(level, true);
        EXPECT_EQ(play(level, false), drawn);
    }
}

TEST_F(GridViewTest, RedrawingOnlyTheChangesGivesTheSamePictureAsDrawingAll) {
    options.windowSize = {480, 300};
    startLevel(randomLevel(kSeedWithEightFeatures));
    engine::Window& window = driver().window();
    // Presenting after each frame builds the picture up from patches, which is what the first
    // screenshot must hold.
    engine::Engine::current().frameEnded.subscribe(board(), [&window] { window.present(); });
    driver().play(bot::Strategy::Greedy, 1);

    const engine::TempFolder shots;
    window.saveScreenshot(shots.path() + "/patched.png");
    // No frame runs between the two screenshots, so they show the same scene and differ only in
    // how it was drawn. The patched one has to be taken before this call.
    window.invalidate();
    window.saveScreenshot(shots.path() + "/whole.png");
    const auto read = engine::Resources::folders({shots.path()});
    EXPECT_TRUE(read("patched.png").value() == read("whole.png").value());
}

TEST_F(GridViewTest, WhatIsKeptInAPictureLooksAsIfDrawnWhole) {
    options.windowSize = {480, 300};
    startBoard(kOneMove);
    engine::Window& window = driver().window();
    engine::Engine::current().frameEnded.subscribe(board(), [&window] { window.present(); });
    // Stops in the middle of the swap, while pieces are still moving.
    run("wait 0.1; swap 0 2 1 2; wait 0.15");
    // Unless kept pictures were really drawn, the comparison below would prove nothing.
    EXPECT_GT(window.layerDraws(), 0);

    const auto kept = window.snapshot();
    // Turns caching off for the whole tree. The lambda takes itself as an argument because it
    // can't name itself in its own body.
    const auto drawWhole = [](auto& self, engine::Node& node) -> void {
        node.setCached(false);
        for (engine::Node* child : node.children()) self(self, *child);
    };
    drawWhole(drawWhole, engine::stage().root());
    const auto whole = window.snapshot();
    ASSERT_TRUE(kept && whole);
    // A picture that is drawn scaled may be sampled a level apart in the picture and on the screen.
    EXPECT_TRUE(std::ranges::equal(kept->bytes, whole->bytes, [](int a, int b) { return std::abs(a - b) <= 1; }));
}

TEST_F(GridViewTest, ABoardOfManyKindsIsAFewBatches) {
    // This is a ceiling for one picture, not an expected count, so fewer calls pass as well.
    constexpr int kMostDrawCalls = 30;
    startLevel(randomLevel(kSeedWithEightFeatures));
    driver().window().present();
    EXPECT_LE(driver().window().lastDrawCalls(), kMostDrawCalls);
}

}  // namespace
}  // namespace quillo
