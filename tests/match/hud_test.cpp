/*
 * Drives the match screen as a player would and checks what it shows and what it charges. A test
 * starts a small board, sends scripted taps, swaps and waits through run(), and then reads the
 * visible texts, the open popups, the scene name or the player's balances. Widgets that these
 * boards do not bring up by themselves are instantiated from their prefabs under the main canvas.
 * Timing matters throughout: "settle" lets the action finish, while a fixed "wait" looks at an
 * animation part of the way through.
 */
#include "board_view/grid_view.h"
#include "core/player/player_subjects.h"
#include "core/player/timer_utils.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/scene/canvas.h"
#include "engine/ui/image.h"
#include "match/hud/goal_view.h"
#include "match/hud/health_bar_view.h"
#include "match/hud/hunter_view.h"
#include "match/hud/player_moves_view.h"
#include "match/hud/player_score_view.h"
#include "match/hud/well_done_container.h"
#include "match/match_view_interface.h"
#include "match/popups/game_over_view.h"
#include "match/popups/level_completed_view.h"
#include "match/tutorial/tutorial_data.h"
#include "match/tutorial/tutorial_shroud.h"
#include "online/friend_scores/friend_score_section_view.h"
#include "rooms/bonus/quillo_bonus_room_bean_counter.h"
#include "rooms/level_entry/level_detail_view.h"
#include "support/game/match_scene_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Swapping (1, 3) with (1, 2) collects three red pieces; the rockets are further moves.
constexpr const char* kBoard = "u u u u u / .1 .1 .2 .1 u / u u u u u / ^ ^ ^ u c";
// The swap costs one move and leaves the rockets in row 3 for later use.
constexpr const char* kSwap = "swap 1 3 1 2; settle";

struct Hud : MatchSceneTest {
    // One move collects 3 of the 10 red pieces, so the level ends 7 short. The assertion stops
    // this helper when the popup is absent, but not the test that called it.
    void runOutOfMoves() {
        start({.board = kBoard, .moves = 1, .goals = {{"ELEMENT_01", 10}}});
        run(kSwap);
        ASSERT_THAT(screen::popups(), ElementsAre("OUT_OF_MOVES"));
    }
    static engine::Node& show(const std::string& path) {
        return engine::instantiate(path, engine::stage().findTagged("MainCanvas"));
    }
};

TEST_F(Hud, AGoalCountsDownAsPiecesArriveAndNeverGoesBack) {
    start({.board = kBoard, .goals = {{"ELEMENT_01", 3}, {"ELEMENT_COCOS", 41}}});
    GoalView& red = *engine::stage().find<GoalView>();
    // This snapshot is taken before any piece arrives, so that it can be replayed later as an
    // outdated state.
    const GoalData untouched = red.shown();
    EXPECT_THAT(screen::texts(), IsSupersetOf({"10", "3", "41"}));
    run(kSwap);
    run("wait 1");
    // The outdated count of 3 arrives after the goal has been met. The view must ignore it and
    // keep its check mark at full size.
    red.AnimateTaking(untouched);
    run("wait 1");
    EXPECT_THAT(screen::texts(), Not(Contains("3")));
    EXPECT_EQ(red.node().find("Check")->localScale(), Vec2(1));
}

TEST_F(Hud, TheFiveMovesBannerShowsOnceAndGoes) {
    // Starting at 6 makes the single swap bring the count down to 5, which is when the banner
    // appears.
    start({.board = kBoard, .moves = 6});
    run("swap 1 3 1 2; wait 0.3");
    EXPECT_THAT(screen::texts(), Contains("5 moves left!"));
    run("wait 1");
    EXPECT_THAT(screen::texts(), Not(Contains("5 moves left!")));
    // The banner is not destroyed: it goes inactive and returns to its place outside the screen.
    const engine::Node& banner = *engine::stage().root().findBelow("Five Moves Left");
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_EQ(banner.localPosition(), PlayerMovesView::vTextPosOutsideScreen);
}

TEST_F(Hud, AWinCountsTheMovesIntoCoinsThatArePaidOnce) {
    start({.board = kBoard, .moves = 5, .goals = {{"ELEMENT_01", 3}}, .reward = 30});
    const int before = player().Coins();
    run(kSwap);
    run("wait 2.5");
    // The reward of 30 grows to 50 because 4 of the 5 moves are left, which adds 20 coins, or 5
    // for each. The moves run down to 0 as this happens.
    EXPECT_THAT(screen::texts(), IsSupersetOf({"Level 900", "50", "0"}));
    EXPECT_THAT(screen::flawedTexts(), IsEmpty());
    run("tap OnNext");
    // The second tap must find nothing to press, otherwise the coins could be paid twice.
    EXPECT_THROW(run("tap OnNext"), DriverError);
    run("settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
    EXPECT_EQ(player().Coins(), before + 50);
}

TEST_F(Hud, TheLevelEndPopupsHoldAnEmptyScoreStrip) {
    // A missing popup or strip gives false rather than a crash. The search takes in inactive
    // nodes, so a hidden strip is found as well.
    const auto holdsEmptyStrip = [](const PopupView* popup) {
        const auto* strip = popup ? popup->node().getInChildren<FriendScoreSectionView>(engine::Search::All) : nullptr;
        return strip && strip->node().find("Content")->childCount() == 0;
    };
    start({.board = kBoard, .moves = 5, .goals = {{"ELEMENT_01", 3}}});
    run(kSwap);
    ASSERT_THAT(screen::popups(), ElementsAre("LEVEL_COMPLETED"));
    EXPECT_TRUE(holdsEmptyStrip(engine::stage().find<LevelCompletedView>()));

    // The first match has to be left before a second can be started within the same test.
    quit();
    runOutOfMoves();
    run("tap OnClose; settle");
    ASSERT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL_MATCH"));
    EXPECT_TRUE(holdsEmptyStrip(engine::stage().find<LevelDetailView>()));
}

TEST_F(Hud, OutOfMovesShowsWhatIsMissingAndSellsMovesAtARisingPrice) {
    runOutOfMoves();
    player().SetGems(45);
    // 7 is the number of red pieces still missing (10 - 3) and 30 is the price in gems.
    EXPECT_THAT(screen::texts(), IsSupersetOf({"7", "30"}));
    run("tap OnPlayOn; settle");
    // 45 gems less the price of 30 leave 15, and the purchase adds 5 moves to the 0 that were
    // left.
    EXPECT_EQ(player().Gems(), 15);
    EXPECT_EQ(player().Moves, 5);

    // With one move left, touching the rocket at (3, 0) uses it up and brings the popup back at
    // twice the price. 15 gems do not cover 60, so the gem shop opens on top and nothing is
    // deducted.
    player().Moves = 1;
    run("touch 3 0; settle");
    EXPECT_THAT(screen::texts(), Contains("60"));
    run("tap OnPlayOn; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("OUT_OF_MOVES", "GEM_SHOP"));
    EXPECT_EQ(player().Gems(), 15);
}

TEST_F(Hud, GivingUpCostsOneLifeAndTheReplayStartsAfresh) {
    runOutOfMoves();
    run("tap OnClose; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL_MATCH"));
    EXPECT_EQ(player().Lives(), 4);
    run("tap OnPlay; wait 1; settle");
    EXPECT_THAT(screen::popups(), IsEmpty());
    // The replay must restore the level's single move and clear the 3 red pieces already
    // collected.
    EXPECT_EQ(player().Moves, 1);
    EXPECT_EQ(engine::stage().find<GoalView>()->shown().fact, 0);
}

TEST_F(Hud, GivingUpIsFreeWithInfiniteLives) {
    runOutOfMoves();
    // The timer is started after the moves have run out but before giving up, which is the point
    // at which a life would be taken.
    TimerUtils::AddTimeToTimer(60, TimerUtils::INFINITE_LIFE_EXPIRED_PREF);
    run("tap OnClose; settle");
    EXPECT_EQ(player().Lives(), 5);
}

TEST_F(Hud, QuittingAsksFirstAndCostsALife) {
    start({kBoard});
    // Going back with Resume must cost nothing, so the lives are checked here before the real
    // quit.
    run("tap Settings; wait 1; tap Home; settle; tap Resume; settle");
    EXPECT_EQ(player().Lives(), 5);
    run("wait 1; tap Settings; wait 1; tap Home; settle; tap Quit");
    // The life is gone as soon as Quit is tapped, before the change to the room has settled.
    EXPECT_EQ(player().Lives(), 4);
    run("settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
}

TEST_F(Hud, TheFailedPopupShowsTheLivesAsTheyChangeAndReplays) {
    start({kBoard});
    // Six images under the node are not counted as hearts. The size is unsigned, so fewer than six
    // would wrap to a huge number and fail the comparison.
    const auto hearts = [] { return engine::stage().findNode("Lives")->getAllInChildren<engine::Image>().size() - 6; };
    player().SetLives(3);
    bound<PopupCommand>().Open(PopupType::LEVEL_FAILED);
    run("wait 2");
    // The lives were set to 3 before opening, and the popup shows 2. Adding one while it is open
    // must bring the row back to 3.
    EXPECT_EQ(hearts(), 2U);
    player().AddLife(1);
    run("wait 2");
    EXPECT_EQ(hearts(), 3U);

    // The scene has the same name after a replay, so the name alone proves nothing. The handle
    // turns empty when the old board is destroyed, which shows that the scene was rebuilt.
    const engine::Handle<GridView> oldBoard = engine::stage().find<GridView>();
    run("tap OnReplay; wait 1; settle");
    EXPECT_FALSE(oldBoard);
    EXPECT_EQ(engine::stage().sceneName(), "match-game");
}

TEST_F(Hud, AHandBoosterIsPickedUsedAndPaidForWithoutAMove) {
    start({.board = kBoard, .goals = {{"ELEMENT_COCOS", 2}}});
    // Increasing by the difference sets the stock to exactly 2, whatever the player began with.
    player().IncreaseBoosterAsset(BoosterType::HUMMER, 2 - player().GetBoosterAsset(BoosterType::HUMMER));
    // The second tap puts the booster down, so the touch that follows is an ordinary one and uses
    // nothing.
    run("tap HUMMER; tap HUMMER; touch 3 4; settle");
    EXPECT_EQ(player().GetBoosterAsset(BoosterType::HUMMER), 2) << "it was put down again";
    run("tap HUMMER; touch 3 4; settle");
    EXPECT_EQ(player().GetBoosterAsset(BoosterType::HUMMER), 1);
    EXPECT_EQ(player().Moves, 10);
    EXPECT_EQ(scene().grid().getTopElement({3, 4}), nullptr);

    // Taking away the whole stock makes the next tap open the shop instead of selecting the
    // booster.
    player().IncreaseBoosterAsset(BoosterType::BOWL, -player().GetBoosterAsset(BoosterType::BOWL));
    run("tap BOWL; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("NEW_BOOSTER_SHOP"));
}

TEST_F(Hud, TheGemMeterOfAShopOpenInALevelLeavesTheMovesInSight) {
    // What a node and everything in it cover on the screen.
    const auto screenBox = [](const engine::Node& node) {
        const engine::Affine toScreen = engine::camera().worldToScreen();
        engine::Rect box = (toScreen * node.worldTransform()).bounds(node.rect());
        // A lambda cannot refer to itself by name, so it receives itself as an argument in order
        // to recurse. It widens the shared box in place with the rectangle of each active
        // descendant.
        const auto grow = [&](const auto& self, const engine::Node& parent) -> void {
            for (int i = 0; i < parent.childCount(); ++i) {
                const engine::Node& child = parent.child(i);
                // An inactive child is skipped together with everything below it, since none of
                // that is drawn.
                if (!child.activeSelf()) continue;
                const engine::Rect part = (toScreen * child.worldTransform()).bounds(child.rect());
                box = {{std::min(box.min.x, part.min.x), std::min(box.min.y, part.min.y)},
                       {std::max(box.max.x, part.max.x), std::max(box.max.y, part.max.y)}};
                self(self, child);
            }
        };
        grow(grow, node);
        return box;
    };
    start({.board = kBoard, .goals = {{"ELEMENT_COCOS", 2}}});
    // Measured before any shop opens, so a popup cannot affect the reference area.
    const engine::Rect moves = screenBox(*engine::stage().findNode("Moves"));
    using enum PopupType;
    for (const PopupType type : {NEW_BOOSTER_SHOP, PRE_BOOSTER_SHOP, LIFE_SHOP}) {
        SCOPED_TRACE(toString(type));
        // The shop for pre-level boosters is given one of that kind, and the other two are given
        // HUMMER.
        bound<PopupCommand>().Open(
            type, {.booster = type == PRE_BOOSTER_SHOP ? BoosterType::PRE_LEVEL_EXTRA_MOVES : BoosterType::HUMMER});
        run("settle");
        const engine::Node* meter = PopupCommand::GetPopupParent()->findBelow("Balance");
        ASSERT_TRUE(meter);
        EXPECT_TRUE(screenBox(*meter).intersection(moves).empty())
            << "the meter is at " << screenBox(*meter).min.x << ", " << screenBox(*meter).min.y;
        // Each shop is dismissed before the next opens, so that the meter found belongs to the
        // shop being tested.
        bound<PopupDismissCommand>().Execute(true);
        run("settle");
    }
}

TEST_F(Hud, EachKindOfTutorialStepEndsInItsOwnWay) {
    start({kBoard});
    auto& views = bound<MatchViewInterface>();
    // The steps hold a reference to this string, so it is declared here to outlive their
    // callbacks. Each step appends its own letter, which records both which steps ended and in
    // what order.
    std::string ended;
    const auto step = [&](char name, TutorialActionType action, const char* button) {
        return std::make_shared<TutorialData>(
            TutorialData{.txtButton = button, .txtHint = "Moves", .actionType = action, .callBack = [&ended, name] {
                             ended += name;
                         }});
    };
    using enum TutorialActionType;
    views.addTutorial({step('a', SWAP_ELEMENT, "NEXT"), step('b', TAP_SCREEN, ""), step('c', NOTIFICATION, ""),
                       step('d', SWAP_ELEMENT, "SKIP"), step('e', SWAP_ELEMENT, "OK")});
    views.showTutorial();
    // The first step has a NEXT button, so neither the tap on the screen nor the swap may end it.
    // The swap must not reach the board either, hence the unchanged 10 moves.
    run("settle; tap 5 5; swap 1 3 1 2");
    EXPECT_EQ(player().Moves, 10);
    EXPECT_THROW(run("tap Settings"), DriverError);
    // Next ends a, the tap on the screen ends b, and c ends by itself during the wait.
    run("tap Next; settle; tap 5 5; wait 2.2");
    EXPECT_EQ(ended, "abc");

    views.showTutorial();
    // Skip drops the whole rest of the tutorial: neither d nor e calls back, and Settings can be
    // tapped again.
    run("settle; tap Skip; tap Settings");
    EXPECT_EQ(ended, "abc");
    EXPECT_FALSE(views.hasTutorial() || views.isTutorialActivated());
}

TEST_F(Hud, TheMenuDimsAllButItsOwnButtons) {
    start({kBoard});
    // The coupons of a bonus room, shown or not.
    engine::stage().find<QuilloBonusRoomBeanCounter>(engine::Search::All)->node().setActive(true);
    run("tap OnSettingsClicked; wait 0.5");
    const engine::Node& shroud = *engine::stage().findNode("Menu Shroud");
    const engine::Node& buttons = *shroud.parent()->find("Corner");
    const auto isBelow = [](const engine::Node& node, const engine::Node& top) {
        for (const engine::Node* up = &node; up; up = up->parent()) {
            if (up == &top) return true;
        }
        return false;
    };
    bool dimmed = false;
    engine::Painter painter;
    // The items come in drawing order, so whatever follows the shroud lies over it. Only the
    // shroud itself and nodes under Corner are allowed there.
    for (const engine::Painter::Item& item : painter.order()) {
        const engine::Node& drawn = item.graphic->node();
        if (&drawn == &shroud) dimmed = true;
        EXPECT_TRUE(!dimmed || &drawn == &shroud || isBelow(drawn, buttons))
            << drawn.name << " is drawn over the shroud";
    }
    // Without this check the loop would pass even if the shroud were never drawn.
    EXPECT_TRUE(dimmed);
}

TEST_F(Hud, TheBarsRunToTheirValues) {
    start({kBoard});
    show("prefab/hud/health-bar").get<HealthBarView>()->SetTargetValue(40);
    auto& score = *show("prefab/hud/score-bar").get<PlayerScoreView>();
    score.onScoreSetup(std::array{1000, 2000, 3000});
    score.onScoreChanged(2500);
    driver().frames(8);
    // After 8 frames the health bar is still on its way to 40%, which shows that it runs there
    // instead of jumping.
    EXPECT_THAT(screen::texts(), Contains("69%"));
    run("wait 0.5");
    EXPECT_THAT(screen::texts(), IsSupersetOf({"40%", "2500"}));
    EXPECT_NEAR(score.node().find("Star 2")->localPosition().x, 14.6, 0.1);
    // A score of 2500 is past the second mark of 2000 but short of the third at 3000.
    EXPECT_TRUE(score.node().find("Star 2/Full")->activeSelf());
    EXPECT_FALSE(score.node().find("Star 3/Full")->activeSelf());
}

TEST_F(Hud, TheHunterAndTheBannerCallBack) {
    start({kBoard});
    int calls = 0;
    const auto count = [&] { ++calls; };
    auto& hunter = *show("prefab/hud/hunter").get<HunterView>();
    using enum HunterView::State;
    for (const auto state : {IDLE, LAUGH, DAMAGE, ATTACK_01, ATTACK_02, DEFEAT}) {
        hunter.Animate(state, count);
        run("wait 1.2");
    }
    hunter.Animate(DAMAGE, count);
    // The exchange also resets the counter, so the checks below start from zero.
    EXPECT_EQ(std::exchange(calls, 0), 5);

    hunter.gridView = engine::stage().find<GridView>();
    // The second token is empty, so the call has to cope with a target that stands for no piece.
    hunter.SpreadCages(std::array{scene().grid().getTopElement({1, 0})->token(), Token()}, count);
    auto& banner = *show("prefab/hud/well-done").get<WellDoneContainer>();
    banner.Show({count});
    // Showing it again while the first showing is still running must not lose a callback. One call
    // has arrived after a second, two after 1.4 seconds, and by then the banner is inactive.
    banner.Show({count});
    run("wait 1");
    EXPECT_EQ(calls, 1);
    run("wait 0.4");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(banner.node().activeSelf());
}

TEST_F(Hud, GameOverRetriesOnTheSameBoardOrQuitsToTheRoom) {
    start({kBoard});
    const auto openGameOver = [] {
        auto& popup = *show("prefab/popups/game-over").get<GameOverView>();
        popup.init();
        popup.Show();
        // A handle rather than a reference is returned, because the test goes on to ask whether
        // the popup still exists.
        return engine::Handle<GameOverView>(&popup);
    };
    const engine::Handle<GridView> board = engine::stage().find<GridView>();
    const engine::Handle<GameOverView> retried = openGameOver();
    run("settle; tap OnRetry; settle");
    EXPECT_FALSE(retried);
    // Unlike a replay from the failed popup, a retry keeps the same board object and removes only
    // the popup.
    EXPECT_TRUE(board);

    openGameOver();
    run("settle; tap Quit; settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
    // Quitting from this popup costs no life.
    EXPECT_EQ(player().Lives(), 5);
}

TEST_F(Hud, TheTwoPartShroudLetsAPressThroughOnlyWhileItIsHeld) {
    start({kBoard});
    engine::Node& shroud = show("prefab/hud/tutorial-shroud");
    run("wait 0.1");
    // Names the parts that currently catch touches, so a single string shows the state of both.
    const auto catching = [&] {
        std::string parts;
        for (const char* name : {"Upper", "Lower"}) {
            if (shroud.find(name)->get<engine::Image>()->catchesTouches) parts += name;
        }
        return parts;
    };
    const Vec2 point = engine::camera().toScreen(shroud.find("Upper")->worldPosition());
    EXPECT_EQ(catching(), "UpperLower");
    engine::input().press(point);
    driver().frames();
    // A press on the upper part must open the lower one as well, and the release closes both
    // again.
    EXPECT_EQ(catching(), "");
    engine::input().release(point);
    driver().frames(2);
    EXPECT_EQ(catching(), "UpperLower");
}

TEST_F(Hud, TheRingShroudMovesItsRingAndBobsItsArrowAboveTheMiddle) {
    start({kBoard});
    engine::Node& shroud = show("prefab/hud/tutorial-shroud-circle");
    shroud.get<TutorialShroudCircle>()->SetCirclePosition({1.5f, -2});
    // Only the ring moves. The arrow is checked below to stay at x = 0 although the ring went to
    // 1.5.
    EXPECT_EQ(shroud.find("Circle")->worldPosition(), Vec2(1.5f, -2));

    const engine::Node& arrow = *shroud.find("Arrow");
    // Both start far outside the arrow's range, so the first frame replaces them.
    float lowest = 100;
    float highest = -100;
    // Longer than a period of the bobbing, which is pi seconds.
    for (int frame = 0; frame < 200; ++frame) {
        driver().frames();
        EXPECT_NEAR(arrow.worldPosition().x, 0, 1e-4f);
        lowest = std::min(lowest, arrow.worldPosition().y);
        highest = std::max(highest, arrow.worldPosition().y);
    }
    // The arrow swings 0.4 to either side of a height of 2.8.
    EXPECT_NEAR(lowest, 2.4f, 0.01f);
    EXPECT_NEAR(highest, 3.2f, 0.01f);
}

TEST_F(Hud, TheShroudAfterTheHunterHoldsTheScreenUntilItsButtonThenCallsBack) {
    start({kBoard});
    // The handle makes it possible to check afterwards that the button destroyed the shroud.
    const engine::Handle<engine::Node> shroud = &show("prefab/hud/tutorial-shroud-after-hunter");
    int calls = 0;
    shroud->get<TutorialShroudAfterHunter>()->SetCallBack([&calls] { ++calls; });
    run("wait 0.1");
    // While the shroud is up, a button beneath it must be out of reach.
    EXPECT_THROW(run("tap Settings"), DriverError);
    run("tap OnDismissed; wait 0.1");
    EXPECT_FALSE(shroud);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace quillo
