/*
 * Runs the game with its real scene and views through the text commands of the driver, and checks
 * the screen, the reported state and the player's balances. The start helper writes a test level
 * and enters it, run sends commands separated by semicolons, and runScriptLine gives the answer to
 * one command as JSON. Calls on bound<ModelInterface>() stand for buttons of the popups. What they
 * pay is visible at once, but popups and new moves are checked after a settle.
 */
#include "support/game/match_scene_test.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "board_view/grid_view.h"
#include "drive/script.h"
#include "match/match_game_root.h"
#include "match/model_interface.h"
#include "platform/preferences.h"

namespace quillo {
namespace {

using Json = nlohmann::ordered_json;
using testing::IsEmpty;

/// Swapping (1, 2) with (1, 3) matches three red pieces; the rocket at (3, 0) is a second move.
constexpr const char* kTwoMoves = "u u u u _ / .1 .1 .2 .1 u / u u u u u / ^ c u .2JP1;j -";

TEST_F(MatchSceneTest, TheDriverSwapsTouchesAndDescribesTheLevel) {
    start({.board = kTwoMoves, .moves = 2, .goals = {{"ELEMENT_01", 4}}});
    run("swap 1 3 1 2; settle");
    const Json match = runScriptLine(driver(), "state")->at("match");
    EXPECT_EQ(match["level"], kLevel);
    EXPECT_EQ(match["moves"], 1);
    EXPECT_EQ(match["result"], nullptr);
    // The dumps compare text, so the order of the keys counts too; ordered_json keeps them as they
    // were written.
    EXPECT_EQ(match["goals"].dump(), R"([{"type":"SIMPLE","color":1,"plan":4,"fact":3}])");
    // A hole in the board ("_") is null, while a cell that exists but is empty, like (1, 0) after
    // the match, is an object with two nulls.
    EXPECT_EQ(match["board"][0][4], nullptr);
    EXPECT_EQ(match["board"][1][0].dump(), R"({"top":null,"under":null})");
    // One cell with three layers: a chain with one charge holds a piece of colour 2, and jelly
    // lies under both.
    EXPECT_EQ(match["board"][3][3].dump(),
              R"({"top":{"type":"JELLY_CHAIN","color":0,"charge":1,"holds":{"type":"SIMPLE","color":2,"charge":0}},)"
              R"("under":{"type":"JELLY","color":0,"charge":0}})");
    EXPECT_EQ(match["viewMismatches"], Json::array());

    // The rocket takes the second and last move. The goal stands at three of four, so the match
    // runs out of moves.
    run("touch 3 0; settle");
    EXPECT_EQ(runScriptLine(driver(), "state")->at("match")["result"], "OUT_OF_MOVES");
}

TEST_F(MatchSceneTest, TheDriverRefusesWhatItCannotDo) {
    start({kTwoMoves});
    for (const char* command :
         {"swap 0 0 0 5", "touch -1 0", "play clever", "play clever 2", "play -1", "start match 2"}) {
        // A refusal is an answer with "ok" set to false, not an exception, so the loop can go
        // through all the commands.
        EXPECT_EQ(runScriptLine(driver(), command)->at("ok"), false) << command;
    }
    EXPECT_EQ(runScriptLine(driver(), "play random 1")->at("turns"), 1);
    // One move gone from ten: the refused commands cost nothing and did not keep a proper turn
    // from being played.
    EXPECT_EQ(player().Moves, 9);
}

// Damages the view or the model, one cell at a time and never both, so that each of the six kinds
// of report appears exactly once.
TEST_F(MatchSceneTest, EachKindOfViewMismatchIsFound) {
    start({kTwoMoves});
    Grid& grid = scene().grid();
    GridView& view = *engine::stage().find<GridView>();
    // A view is found by the token of its element, so this works only while the element is still
    // in the grid.
    const auto nodeAt = [&](CellRC cell) { return view.getElement(grid.getTopElement(cell)->token()); };
    nodeAt({0, 0})->setLocalScale(0);
    nodeAt({0, 1})->setWorldPosition(view.convertToPosition(2, 2));
    view.DeleteElement(grid.getTopElement({0, 2})->token());
    // From here on the model changes and the view stays behind. The reports therefore name what is
    // still shown, colour 1 and charge 1, and not the new values.
    grid.getTopElement({1, 0})->asColorable()->SetColor(ElementColor::BLUE);
    grid.getTopElement({3, 3})->asResistible()->initCharge(0);
    // The reverse of the deletion above: here the element goes and its view is left over.
    grid.DeleteElement(grid.getTopElement({3, 1}));
    EXPECT_THAT(
        scene().viewMismatches(),
        testing::UnorderedElementsAre(
            "BLOCKER_STONE_HEAD at (0, 0) is not visible", "BLOCKER_STONE_HEAD at (0, 1) is shown at (2, 2)",
            "BLOCKER_STONE_HEAD at (0, 2) has no view", "SIMPLE at (1, 0) is shown in colour 1",
            "JELLY_CHAIN at (3, 3) is shown with charge 1", "a view of BLOCKER_COCOS at (3, 1) has no element"));
}

TEST_F(MatchSceneTest, ALevelThatDoesNotLoadLeadsBackToTheRoomAtNoCost) {
    // A lone brace is not valid JSON, so the level fails to parse. Lives, coins and the list of
    // scores must then be as they were before the attempt.
    files.write("Data/Levels/900.json", "{");
    run("start match 900; settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
    EXPECT_EQ(player().Lives(), 5);
    EXPECT_EQ(player().Coins(), 1000);
    EXPECT_THAT(player().GetScoreList(), IsEmpty());
    EXPECT_GT(expectProblem("900"), 0);
}

TEST_F(MatchSceneTest, AsTheFirstSceneOfANewInstallItPlaysTheFirstLevel) {
    auto& game = driver();
    // A saved level number would decide which level opens, so the test means something only
    // without one.
    ASSERT_FALSE(platform::prefs().hasKey("LastPlayedLevelNumber"));
    // Enters the match scene directly; the start helper would bring a level of its own.
    game.start(MatchGameRoot::SCENE);
    run("settle");
    EXPECT_EQ(engine::stage().sceneName(), MatchGameRoot::SCENE);
    EXPECT_EQ(runScriptLine(driver(), "state")->at("match")["level"], 1);
}

// Both the level and its tutorial are those of the player's test group, as when Play is pressed in the room.
TEST_F(MatchSceneTest, TheDriverEntersALevelInTheFormOfThePlayersTestGroup) {
    const struct {
        const char* group;
        const char* goal;
        const char* hint;
    } kCases[] = {
        {"T", "FRUIT_PLATE", "Make a match next to the flower tray to collect a flower pot. Give it a try now!"},
        {"R", "PAPER_LANTERN_LAMP",
         "These lights will brighten up the space! Make two consecutive matches next to them!"},
    };
    for (const auto& [group, goal, hint] : kCases) {
        // The group has to be set before the level starts, as it selects both the level and the
        // hint. The first round marks the tutorial of level 12 as viewed, so without the unset the
        // second would show no hint.
        run(fmt::format("settext ABTestGroup {}; unset TutorialViewed_12; start match 12; settle", group));
        const Json match = runScriptLine(driver(), "state")->at("match");
        EXPECT_EQ(match["goals"][0]["type"], goal) << group;
        EXPECT_THAT(screen::texts(), testing::Contains(hint)) << group;
        quit();
    }
}

TEST_F(MatchSceneTest, ExtraMovesArePaidForAtOnceAndOnlyOnceAndTheirPriceDoubles) {
    run("set Gem 100");
    start({.board = kTwoMoves, .moves = 1});
    run("swap 1 3 1 2; settle");
    bound<ModelInterface>().addMoves();
    // The first purchase costs 30 of the 100 gems, and they are gone before anything has settled.
    EXPECT_EQ(player().Gems(), 70);
    // A second press while the first purchase is still under way must change nothing: still 70
    // gems, and five moves rather than ten.
    bound<ModelInterface>().addMoves();
    driver().settle();
    EXPECT_EQ(player().Gems(), 70);
    EXPECT_EQ(player().Moves, 5);
    EXPECT_THAT(screen::popups(), IsEmpty());

    // Leaves a single move, so that the rocket ends the level again and a second offer follows.
    // Its price is 60, which takes the gems from 70 to 10.
    player().Moves = 1;
    run("touch 3 0; settle");
    bound<ModelInterface>().addMoves();
    EXPECT_EQ(player().Gems(), 10);
}

TEST_F(MatchSceneTest, TooFewGemsOrNoLifeLeadToTheirShop) {
    // One gem short of the first price of 30, so the shop opens on top of the offer and neither
    // gems nor moves change.
    run("set Gem 29");
    start({.board = kTwoMoves, .moves = 1});
    run("swap 1 3 1 2; settle");
    bound<ModelInterface>().addMoves();
    driver().settle();
    EXPECT_THAT(screen::popups(), testing::ElementsAre("OUT_OF_MOVES", "GEM_SHOP"));
    EXPECT_EQ(player().Gems(), 29);
    EXPECT_EQ(player().Moves, 0);

    while (player().Lives() > 0) player().DecreaseLife();
    bound<ModelInterface>().requestLevelReplay();
    EXPECT_EQ(screen::popups().back(), "LIFE_SHOP");
}

TEST_F(MatchSceneTest, TheGemShopHidesTheGemMeterWhileItShowsTheGemsItself) {
    run("set Gem 29");
    start({.board = kTwoMoves, .moves = 1});
    run("swap 1 3 1 2; settle");
    // The reference is kept while popups open and close. activeInHierarchy also turns false when a
    // parent of the meter is hidden, so the check does not depend on which node gets switched off.
    const engine::Node& meter = *engine::stage().findNode("Gem Meter")->find("Meter");
    EXPECT_TRUE(meter.activeInHierarchy()) << "out of moves shows the gems";
    bound<ModelInterface>().addMoves();
    driver().settle();
    ASSERT_THAT(screen::popups(), testing::ElementsAre("OUT_OF_MOVES", "GEM_SHOP"));
    EXPECT_FALSE(meter.activeInHierarchy());
    run("tap OnCancel; settle");
    ASSERT_THAT(screen::popups(), testing::ElementsAre("OUT_OF_MOVES"));
    EXPECT_TRUE(meter.activeInHierarchy());
}

TEST_F(MatchSceneTest, TheBotFollowsATutorialThroughThePointer) {
    // Holds the lesson of level 2 and, outside it, a rocket at (1, 3). The lesson takes four
    // turns: a swap that makes a rocket, a tap on it, a swap that makes another, and a swap of
    // that one.
    const TestLevel level{
        "u u u u u u u u u / u u u ^ t u u u u / u u u u u u u t u / u u u u u u u .5 u / "
        "u .1 u u u u u .5 u / .1 .2 .1 .1 u u .5 .6 u / u u u u u u u .5 u / u u u u u u u u u"};
    // The tutorial belongs to the level number, so the board has to take the place of level 2.
    files.write("Data/Levels/2.json", level.json());
    run("start match 2; play greedy 4");
    EXPECT_THAT(screen::texts(), testing::Contains("Good work! Continue collecting design elements to win!"));
    // The rocket outside the lesson provides a move for this fifth turn, which shows that the
    // tutorial no longer holds the bot back.
    EXPECT_EQ(driver().play(bot::Strategy::Greedy, 1), 1);
}

TEST_F(MatchSceneTest, AnAdvertBuysMovesAndABoardWithoutAMoveIsShuffledForThem) {
    // After the only match, no single swap lines up three: the bottom row alternates .3 and .4. It
    // can be shuffled into something playable, such as .3 .3 .4 .3 .4.
    start({.board = "u u u u u / .1 .1 .2 .1 u / u u u u u / .3 .4 .3 .4 .3", .moves = 1});
    run("swap 1 3 1 2; settle");
    bound<ModelInterface>().addMovesForAD();
    driver().settle();
    EXPECT_EQ(player().Gems(), 35);
    EXPECT_EQ(player().extraMovesCount, 1);
    // The result goes back to DEFAULT, so the level that had run out of moves is in play again.
    EXPECT_EQ(scene().result(), GameResult::DEFAULT);
    EXPECT_THAT(bot::legalMoves(scene().grid()), testing::Not(IsEmpty()));
}

TEST_F(MatchSceneTest, AReplayStartsTheLevelAfreshEvenInTheMiddleOfATurn) {
    start({.board = kTwoMoves, .moves = 2, .goals = {{"ELEMENT_01", 4}}});
    // The first round replays 0.2 seconds into the turn, with things still moving, the second
    // after the turn has ended. In both, the model has already counted three of four, so one is
    // left.
    for (const char* wait : {"wait 0.2", "settle"}) {
        run(std::string("swap 1 3 1 2; ") + wait);
        EXPECT_EQ(bound<Board>().objective.Goals()[0].GetRest(), 1);
        bound<ModelInterface>().replayLevel();
        driver().settle();
        EXPECT_EQ(player().Moves, 2);
        EXPECT_EQ(bound<Board>().objective.Goals()[0].GetRest(), 4);
        // Views left over from the interrupted turn would show up here as having no element or
        // standing in the wrong place.
        EXPECT_THAT(scene().viewMismatches(), IsEmpty());
    }
}

}  // namespace
}  // namespace quillo
