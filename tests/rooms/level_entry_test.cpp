/*
 * Follows the player from the room into a level and back, and checks the popups, lives, loading
 * screen and scene objects on the way. Two small levels, 3 and 900, are written in advance, so the
 * tests do not depend on the shipped boards. Level 3 is reached with the play button, and 900
 * through the debug field or by starting the match directly. A test that needs the debug tools has
 * to switch them on before it enters the room.
 */
#include "board/element_kinds.h"
#include "board_view/element_sprite_provider.h"
#include "core/loading/loading_view.h"
#include "core/player/timer_utils.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "match/hud/goal_sprite_provider.h"
#include "match/level/level_escape_command.h"
#include "rooms/level_entry/level_detail_match_view.h"
#include "rooms/level_entry/level_request_command.h"
#include "support/game/room_scene_test.h"
#include "support/game/test_level.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class LevelEntry : public RoomSceneTest {
protected:
    LevelEntry() {
        // Both levels share an empty board of five by five and one goal of 77, a number that is
        // easy to find among the texts on the screen.
        const TestLevel level{.board = ". . . . . / . . . . . / . . . . . / . . . . . / . . . . .",
                              .goals = {{"ELEMENT_01", 77}}};
        for (const char* number : {"3", "900"})
            files.write("Data/Levels/" + std::string(number) + ".json", level.json());
    }

    /// With the debug tools, which have a field for the level.
    void enterLevel900() {
        // The setting comes before the visit, because the field tapped next belongs to the debug
        // tools.
        options.game.settings.debug = true;
        visit(1);
        run("tap 'Level Input'; type 900; tap OnLevelPlayClick; settle; tap OnPlay; settle");
    }
};

TEST_F(LevelEntry, PlayShowsTheLevelAndThenLoadsIt) {
    visit(1);
    run("tap OnLevelPlayClick; settle");
    EXPECT_THAT(screen::texts(), IsSupersetOf({"Level 3", "77"}));
    EXPECT_THAT(screen::flawedTexts(), IsEmpty());
    run("tap OnCancel; settle");
    EXPECT_THAT(screen::popups(), IsEmpty());

    run("tap OnLevelPlayClick; settle; tap OnPlay; settle");
    EXPECT_EQ(engine::stage().sceneName(), "match-game");
    EXPECT_EQ(textOf("Level Header/Number"), "3");
    // Entering a level takes no life.
    EXPECT_EQ(player().Lives(), 5);
}

TEST_F(LevelEntry, TheLoadingScreenShowsHowFarTheLevelHasLoaded) {
    const auto progress = [] {
        // The label is looked up below the persistent root, which outlives the change of scene, so
        // the same lookup works before and after it.
        return engine::stage().persistentRoot().findBelow("Progress Status")->get<engine::Label>()->text();
    };
    visit(1);
    run("tap OnLevelPlayClick; settle; tap OnPlay; wait 0.2");
    ASSERT_EQ(engine::stage().sceneName(), "room");
    EXPECT_EQ(progress(), "0%") << "not what the room's own load reached";
    // The loop advances frame by frame to catch the moment of the change. The limit of 120 frames
    // makes a level that never loads fail below instead of hanging the test.
    for (int frame = 0; frame < 120 && engine::stage().sceneName() != "match-game"; ++frame) driver().frames();
    driver().frames();  // the new scene's first update, in which it could still ask for a download
    ASSERT_TRUE(LoadingView::IsVisible());
    EXPECT_EQ(progress(), "100%");
}

TEST_F(LevelEntry, EveryRequestWithALifeIsHeardOnceAndOneWithoutIsNotHeard) {
    struct Listener final : ObserverInterface {
        void Update(ObservationSubjectInterface*) override { ++heard; }
        int heard = 0;
    } listener;
    visit(1);
    auto& request = bound<LevelRequestCommand>();
    request.Attach(&listener);
    // Attaching the same listener twice must not make it hear a request twice: two requests give
    // 2, not 4.
    request.Attach(&listener);
    request.Execute();
    request.Execute();
    EXPECT_EQ(listener.heard, 2);
    request.SetResult(LevelRequestCommand::Result::SUCCEED);
    // Setting a result is not a request, so the count stays as it was.
    EXPECT_EQ(listener.heard, 2);

    player().SetLives(0);
    request.Execute();
    run("settle");
    EXPECT_EQ(listener.heard, 2);
    // The earlier SUCCEED is gone as well, so a refused request cannot be mistaken for one that
    // succeeded.
    EXPECT_EQ(request.GetResult(), LevelRequestCommand::Result::NONE);
    EXPECT_THAT(screen::popups(), ElementsAre("LIFE_SHOP"));
    // The listener is a local variable and must be detached before it goes out of scope. Detaching
    // it a second time has to do no harm.
    request.Detach(&listener);
    request.Detach(&listener);
}

TEST_F(LevelEntry, TheBoostersAreLockedUpToLevelNine) {
    visit(1);
    player().SetBoosterAsset(BoosterType::PRE_LEVEL_STRIPE_BOMBS, 2);
    for (const int level : {9, 10}) {
        player().SetLastPlayedLevelNumber(level);
        run("tap OnLevelPlayClick; settle");
        // tapRoom() takes room points, of which 100 make one world unit.
        tapRoom(engine::stage().findNode("Rockets")->worldPosition() * 100.0f);
        // The player owns two of these boosters in both rounds, so it is the level alone that
        // keeps the list empty at 9 and lets one in at 10.
        EXPECT_EQ(player().GetPreLevelBoosterList().size(), level == 9 ? 0u : 1u) << level;
        run("tap OnCancel; settle");
    }
}

TEST_F(LevelEntry, ALevelNeedsMoreThanNoLives) {
    visit(1);
    run("tap OnLevelPlayClick; settle");
    // A count below 0 is logged, and stored as 0.
    expectProblem("\"Life\" cannot be -2");
    for (const int lives : {0, -2}) {
        player().SetLives(lives);
        run("tap OnPlay; settle");
        // The life shop opens on top of the level popup, and cancelling closes the shop alone.
        // That is why the next round can tap OnPlay straight away.
        EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL", "LIFE_SHOP")) << lives;
        run("tap OnCancel; settle");
    }
    player().SetLives(1);
    run("tap OnPlay; settle");
    EXPECT_EQ(engine::stage().sceneName(), "match-game");
}

TEST_F(LevelEntry, PastTheLastLevelOrOnABrokenOneComingSoonShows) {
    // A lone brace is not valid JSON, so level 3 exists but cannot be read.
    files.write("Data/Levels/3.json", "{");
    visit(1);
    for (const int level : {1750, 1751, 3}) {
        player().SetLastPlayedLevelNumber(level);
        // A marker value: it would change if the failed attempt still chose a level.
        player().LevelNumber = 2;
        run("tap OnLevelPlayClick; settle");
        EXPECT_THAT(screen::popups(), ElementsAre("DRAVIK_MAP_ROOM_COMING_SOON")) << level;
        EXPECT_EQ(player().LevelNumber, 2) << "the level to play stays as it was";
        run("tap OK; settle");
    }
    EXPECT_EQ(expectProblem("3.json"), 1) << "only the broken level is a fault, and it says why";
}

TEST_F(LevelEntry, ATypedNumberOfALevelIsPlayedInPlaceOfTheNextLevel) {
    options.game.settings.debug = true;
    visit(1);
    // The first entry spells out std::pair to give the list its element type, and the others
    // convert to it. Of the typed texts only 900 names a level that can be played; 0, 1751 and x
    // fall back to the next level, 3.
    for (const auto& [typed, title] :
         {std::pair{"0", "Level 3"}, {"900", "Level 900"}, {"1751", "Level 3"}, {"x", "Level 3"}}) {
        comeBack();
        run("tap 'Level Input'; type " + std::string(typed) + "; tap OnLevelPlayClick; settle");
        EXPECT_THAT(screen::texts(), Contains(title)) << typed;
    }
}

// The match scene's are the run's, which live on while the room has its own.
TEST_F(LevelEntry, TheRoomSceneHasItsOwnSpriteProvidersAndPopupCommand) {
    enterLevel900();
    // The match scene's objects stay alive, so their addresses cannot be reused, and a different
    // address below means a different object.
    const auto* matchElements = &bound<ElementSpriteProvider>();
    const auto* matchGoals = &bound<GoalSpriteProvider>();
    bound<PopupCommand>().Open(PopupType::LEVEL_DETAIL_MATCH);
    run("settle; tap OnCancel; settle");
    ASSERT_EQ(engine::stage().sceneName(), "room");
    EXPECT_NE(&bound<ElementSpriteProvider>(), matchElements);
    EXPECT_NE(&bound<GoalSpriteProvider>(), matchGoals);
    EXPECT_EQ(&bound<PopupCommand>(), &bound<PopupCommand>());
    EXPECT_TRUE(bound<ElementSpriteProvider>().fetch(ElementType::SIMPLE, ElementColor::RED, 0));
}

// What the board and the shop show is let go of once the room stands again, and the room keeps what it shows itself
// and the loading screen, which serves every change of scene.
TEST_F(LevelEntry, BackInTheRoomNoneOfTheBoardsOrTheShopsPicturesIsKept) {
    // Asks by folder, so one picture that is still held is enough to count the folder as loaded.
    const auto loaded = [](const char* folder) { return engine::resources().isLoaded(folder); };
    visit(1);
    run("tap OnLevelPlayClick; settle");
    EXPECT_TRUE(loaded("texture/Sprites/")) << "the goals";
    run("tap OnPlay; settle");
    ASSERT_EQ(engine::stage().sceneName(), "match-game");
    EXPECT_FALSE(LoadingView::IsVisible());
    EXPECT_FALSE(loaded("room-ui/")) << "once the loading screen has gone";
    // The shop is opened in the room only after the match has been left, so both sets of pictures
    // have been in use before the check.
    run("tap OnLevelRollbackButtonClicked; settle; tap OnQuit; settle; tap OnGemAddClick; settle");
    ASSERT_EQ(engine::stage().sceneName(), "room");
    ASSERT_THAT(screen::popups(), ElementsAre("GEM_SHOP"));
    EXPECT_TRUE(loaded("shop/"));
    closePopups();

    for (const char* folder : {"texture/Sprites/", "shop/"}) EXPECT_FALSE(loaded(folder)) << folder;
    for (const char* folder : {"ui/", "room-ui/", "shop/outside/", "splash/loading/"}) {
        EXPECT_TRUE(loaded(folder)) << folder;
    }
}

// The lives go 5, 4, 4, 3. The timer is given 10 minutes, which is 600 seconds, so moving the
// clock by 601 just passes its end.
TEST_F(LevelEntry, LeavingALevelCostsALifeUnlessLivesAreInfinite) {
    visit(1);
    auto& escape = bound<LevelEscapeCommand>();
    escape.Execute();
    EXPECT_EQ(player().Lives(), 4);
    TimerUtils::AddTimeToTimer(10, TimerUtils::INFINITE_LIFE_EXPIRED_PREF);
    escape.Execute();
    EXPECT_EQ(player().Lives(), 4);
    run("clock 601");
    escape.Execute();
    EXPECT_EQ(player().Lives(), 3);
}

TEST_F(LevelEntry, InsideALevelThePopupReplaysItOrLeavesForTheRoom) {
    enterLevel900();
    // The handle turns false once its object is destroyed. This proves that the level was built
    // anew, which the number in the header could not show, as it is 900 both times.
    const engine::Handle<engine::ContextView> firstTry = engine::stage().find<engine::ContextView>();
    bound<PopupCommand>().Open<LevelDetailMatchView>(PopupType::LEVEL_DETAIL_MATCH)->SetInfiniteLife(true);
    EXPECT_FALSE(shows("Life Lost"));
    run("settle; tap OnPlay; settle");
    EXPECT_FALSE(firstTry);
    EXPECT_EQ(textOf("Level Header/Number"), "900");

    bound<PopupCommand>().Open(PopupType::LEVEL_DETAIL_MATCH);
    run("settle; tap OnCancel; settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
    // Neither the replay nor leaving through this popup has cost a life.
    EXPECT_EQ(player().Lives(), 5);
}

TEST_F(LevelEntry, TheHeadersBackButtonAsksBeforeLeavingTheLevel) {
    enterLevel900();
    run("tap OnLevelRollbackButtonClicked; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("QUIT_LEVEL"));
    run("tap OnResume; settle");
    EXPECT_THAT(screen::popups(), IsEmpty());
    run("tap OnLevelRollbackButtonClicked; settle; tap OnQuit; settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
}

TEST_F(LevelEntry, TheHeaderCentresTheWordAndTheNumberTogether) {
    // One digit and three digits differ in width, so a word and number at fixed places could not
    // be centred for both.
    for (const char* level : {"3", "900"}) {
        SCOPED_TRACE(level);
        quit();
        run(std::string("start match ") + level + "; settle");
        const engine::Node& header = *engine::stage().root().findBelow("Level Header");
        const auto glyphs = [&](const char* name) {
            const engine::Node& node = *header.find(name);
            return std::pair(node.localPosition().x, node.get<engine::Label>()->layout().glyphs);
        };
        const auto [wordAt, word] = glyphs("Word");
        const auto [numberAt, number] = glyphs("Number");
        ASSERT_FALSE(word.empty());
        ASSERT_FALSE(number.empty());
        // Glyph boxes are relative to their own label, so the label's position is added to bring
        // both into the header's space. The edges used are those of the drawn glyphs, not of the
        // label's rectangle.
        const float left = wordAt + word.front().box.min.x;
        const float right = numberAt + number.back().box.max.x;
        const engine::Rect pill = header.rect();
        EXPECT_NEAR((left + right) / 2, (pill.min.x + pill.max.x) / 2, 2);
        // The middle alone would also fit if the two texts overlapped, so the word has to end
        // before the number begins.
        EXPECT_LT(wordAt + word.back().box.max.x, numberAt + number.front().box.min.x);
    }
}

TEST_F(LevelEntry, TheKeysRestartAndWinALevelOnlyForDevelopers) {
    // Without the debug setting the key must do nothing. enterLevel900() switches the setting on,
    // so this part has to come first and quit before it.
    run("start match 900; settle; key Z; settle");
    EXPECT_THAT(screen::popups(), IsEmpty());
    quit();

    enterLevel900();
    const engine::Handle<engine::ContextView> firstTry = engine::stage().find<engine::ContextView>();
    run("key R; settle");
    // The restart replaces the whole level view, so the handle to the first one no longer holds.
    EXPECT_FALSE(firstTry);
    run("key Z; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_COMPLETED"));
}

}  // namespace
}  // namespace quillo
