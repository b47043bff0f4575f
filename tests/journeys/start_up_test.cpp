/*
 * Follows the way from the title screen into the first room, past the terms, the data question and
 * the sound switches, and checks what outlives a restart or a scene change. A restart is a quit
 * followed by another start, and stored preferences must carry over it. The last test instead
 * stays in one run and goes through several scenes, which must share one player.
 */
#include "board/elements/pieces/element_booster.h"
#include "board/elements/pieces/element_simple.h"
#include "board/level/level_config.h"
#include "core/player/player.h"
#include "core/quillo_global.h"
#include "match/tutorial/tutorial_subject.h"
#include "platform/preferences.h"
#include "rooms/level_entry/level_load_command.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

class StartUpJourney : public GameTest {
protected:
    // Takes the node's presence on the stage as the sign that analytics are running.
    static bool analyticsAreOn() { return engine::stage().findNode("Analytics A") != nullptr; }
};

TEST_F(StartUpJourney, OutsideTheEUTheTermsAloneLeadToTheRoom) {
    options.game.settings.region = "US";
    run("start; settle; wait 0.5");
    EXPECT_FALSE(canTap("Play") || analyticsAreOn());
    for (const std::string document : {"OnTermUseClicked", "OnPrivacyClicked"}) {
        run("tap " + document + "; wait 0.5");
        EXPECT_THAT(screen::flawedTexts(), testing::IsEmpty());
        run("tap Back; wait 0.5");
    }
    run("tap Accept; wait 0.5");
    EXPECT_TRUE(analyticsAreOn());
    // The second tap on Play comes when the first is already leading to the room, and must not
    // disturb the move.
    run("tap Play; tap Play; wait 0.2; settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
    EXPECT_FALSE(platform::prefs().hasKey("pdataGDPRShowed"));
}

// The parameter is the answer to the data question: true accepts, false declines.
class ConsentJourney : public StartUpJourney, public testing::WithParamInterface<bool> {};

TEST_P(ConsentJourney, InTheEUPlayWaitsForAnAnswerOnce) {
    options.game.settings.region = "DE";
    run("start; settle; wait 0.5; tap Accept; wait 0.5");
    EXPECT_FALSE(canTap("Play"));

    // Quits with the question unanswered, so the next start must still hold Play back.
    quit();
    run("start; settle; wait 0.5");
    EXPECT_FALSE(canTap("Play"));
    run(GetParam() ? "tap AcceptDataCollecting" : "tap DeclineDataCollecting");
    // The answer is stored as 1 or 0, and the fallback of -1 would reveal that nothing was
    // written.
    EXPECT_EQ(platform::prefs().getInt("pdataCollecting", -1), GetParam());
    EXPECT_TRUE(canTap("Play"));

    quit();
    run("start; settle");
    EXPECT_FALSE(analyticsAreOn());
    run("tap Play; wait 0.2; settle");
    EXPECT_EQ(engine::stage().sceneName(), "room");
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentJourney, testing::Bool());

TEST_F(StartUpJourney, TheTitleScreensSoundSwitchesSurviveARestart) {
    run("set pdataPravicyAndTermAccepted 1; start; settle; tap Settings; wait 0.3; tap OnSFXButtonToggled");
    EXPECT_EQ(platform::prefs().getInt("AudioSFX", 1), 0);
    // The panel is open, so three quick taps close, open and close it again.
    run("tap Settings; tap Settings; tap Settings; wait 0.5");
    EXPECT_FALSE(canTap("OnSFXButtonToggled"));

    quit();
    run("start; settle; tap Settings; wait 0.3; tap OnSFXButtonToggled; tap OnBGMButtonToggled");
    EXPECT_EQ(platform::prefs().getInt("AudioSFX", -1), 1);
    EXPECT_EQ(platform::prefs().getInt("AudioBGM", -1), 0);
}

TEST_F(StartUpJourney, LivesRefillAcrossRestarts) {
    run("start room; settle");
    for (int i = 0; i < 4; ++i) bound<Player>().DecreaseLife();
    // One life is left and one returns every 30 minutes. The first 20 minutes bring none, 40 bring
    // the second with 10 left over, and 21 more make 31 and bring the third. The leftover must
    // therefore survive the restart. Ten more hours stop at five.
    for (const auto& [minutes, lives] : {std::pair{20, 1}, {20, 2}, {21, 3}, {600, 5}}) {
        run("clock " + std::to_string(minutes * 60));
        quit();
        run("start room; settle");
        EXPECT_EQ(bound<Player>().Lives(), lives) << minutes;
    }
}

TEST_F(StartUpJourney, TheFirstRoomsPlayerLastsForTheRun) {
    run("set pdataPravicyAndTermAccepted 1; start; settle");
    EXPECT_FALSE(QuilloGlobal::current().crossContext);
    run("tap Play; wait 0.2; settle");
    const auto firstRoom = QuilloGlobal::current().crossContext;
    const Player* player = &bound<Player>();
    const TutorialSubject* firstRoomsTutorial = &bound<TutorialSubject>();
    // A mark on this very object: finding it later shows that the player was neither replaced nor
    // reset.
    bound<Player>().LastPlayedScore = 1234;

    for (const std::string scene : {"match-game", "room", "match-game"}) {
        if (scene == "match-game") {
            // A match needs its level in the configuration before the command runs, while a room
            // is loaded directly.
            LevelConfig::current().Load(1, "");
            bound<LevelLoadCommand>().Execute(1);
        } else {
            engine::stage().loadScene(scene);
        }
        run("settle");
        ASSERT_EQ(engine::stage().sceneName(), scene);
        EXPECT_EQ(&bound<Player>(), player) << scene;
        EXPECT_EQ(bound<Player>().LastPlayedScore, 1234);
        EXPECT_EQ(engine::Context::firstContext(), firstRoom);
        EXPECT_EQ(QuilloGlobal::current().crossContext, firstRoom);
        // Unlike the player, the tutorial subject is made anew for each room.
        if (scene == "room") EXPECT_NE(&bound<TutorialSubject>(), firstRoomsTutorial);
    }

    // The match binds no element class itself: the first room's bindings make each element anew, for this board.
    engine::Container& match = engine::stage().find<engine::ContextView>()->context().container;
    const auto first = match.make<IElement>(ElementType::BOOSTER_FLYER);
    const auto second = match.make<IElement>(ElementType::BOOSTER_FLYER);
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<QuilloElementBoosterFlyer*>(first.get()), nullptr);
    EXPECT_EQ(first->Type(), ElementType::BOOSTER_FLYER);
    // NONE has a binding of its own and makes an ElementSpawn; for FIREFLY there is none to find,
    // and the answer is null.
    EXPECT_NE(dynamic_cast<ElementSpawn*>(match.make<IElement>(ElementType::NONE).get()), nullptr);
    EXPECT_EQ(match.find<IElement>(ElementType::FIREFLY), nullptr);
}

}  // namespace
}  // namespace quillo
