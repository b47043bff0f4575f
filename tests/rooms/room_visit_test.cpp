/*
 * Plays whole visits to the room and checks what surrounds the decorating: lives and their timers,
 * the daily sign-in, gifts, menus, pictures of the room and the debug tools. Time is moved with
 * the script's clock command, and comeBack() enters the room again, since much of what is given or
 * shown is decided on entry. Two tests compare pixels and need a real window. A sweep of random
 * taps checks the purse against the saved rooms, and the last fixture turns the debug setting on.
 */
#include "core/player/timer_utils.h"
#include "engine/base/random.h"
#include "engine/render/graphic.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/resources/resources.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/widgets/quillo_room_debug_mode.h"
#include "support/game/room_scene_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class RoomVisit : public RoomSceneTest {
protected:
    /// With today's sign-in made.
    void visitAtLevel(int level) {
        // From level 10 on the daily sign-in opens by itself when it is due. Marking it as made
        // keeps its popup out of tests that count popups.
        driver();
        Player().SetLastSignInTime(TimerUtils::GetCurrentTimeStamp());
        visit(1, "set LastPlayedLevelNumber " + std::to_string(level));
    }
};

TEST_F(RoomVisit, TheFreeHourIsGivenOnceAndCountsDown) {
    visitAtLevel(14);
    EXPECT_FALSE(shows("Infinite Life"));
    // One life is taken first, so that the 5 below shows that the gift also fills the lives up.
    // Level 14 gives nothing; 15 does.
    player().DecreaseLife();
    comeBack("set LastPlayedLevelNumber 15");
    EXPECT_THAT(screen::popups(), ElementsAre("DRAVIK_INFINITE_LIFE"));
    EXPECT_EQ(player().Lives(), 5);

    comeBack("clock 3005");
    EXPECT_THAT(screen::popups(), IsEmpty());
    // Of the hour's 3600 seconds 3005 are gone, leaving 595, or 09:55. The pattern allows for the
    // seconds that entering the room takes.
    EXPECT_THAT(textOf("Infinite Life/Amount"), testing::MatchesRegex("09:5."));
    EXPECT_FALSE(shows("Lives"));

    // In all 3705 seconds have now passed, more than the hour. The gift ends during the visit: no
    // popup is left open and the ordinary counter returns.
    run("tap OnInfiniteLifeClick; settle; clock 700; wait 2; settle");
    EXPECT_THAT(screen::popups(), IsEmpty());
    EXPECT_TRUE(shows("Lives"));
    // The level is still 15, so this return would give the hour again if it were not remembered.
    comeBack();
    EXPECT_FALSE(shows("Infinite Life"));
}

TEST_F(RoomVisit, AClockSetBackEndsInfiniteLives) {
    visitAtLevel(15);
    // By plain subtraction the clock set back by 600 seconds would leave 4200, more than was ever
    // given. The hour ends instead.
    run("clock -600; wait 2.5");
    EXPECT_FALSE(shows("Infinite Life"));
}

TEST_F(RoomVisit, TheLifeCounterFollowsTheRefill) {
    visit(1);
    player().DecreaseLife();
    comeBack();
    EXPECT_EQ(textOf("Lives/Amount"), "4");
    // A life takes 30 minutes, and the pattern accepts a few seconds on either side of the start.
    // The 1800 seconds added below are exactly one refill.
    EXPECT_THAT(textOf("Next Life"), testing::MatchesRegex("(29:5.|30:0.)"));
    run("clock 1800; wait 3");
    EXPECT_EQ(textOf("Lives/Amount"), "5");
}

TEST_F(RoomVisit, ASnapshotIsTheCanvasAsTheWindowShowsItWithoutTheBars) {
    // Wider than the widest canvas, so that there are bars at the sides.
    options.windowSize = {780, 270};
    visit(1);
    EXPECT_FALSE(root().SnapshotRoom()) << "without a window";

    engine::Window& window = driver().window();
    window.present();
    const auto snapshot = root().SnapshotRoom();
    ASSERT_TRUE(snapshot);
    EXPECT_FALSE(window.present()) << "the snapshot is not what the window shows";

    const engine::TempFolder shots;
    window.saveScreenshot(shots.path() + "/shown.png");
    const auto shown = engine::decodePng(engine::Resources::folders({shots.path()})("shown.png").value(), "shown.png");
    // The canvas is 640 wide in a window of 780, which leaves 140, or 70 on each side.
    constexpr int kBar = 70;
    // Drawn into a target of its own, a picture's edge may be sampled a little differently.
    constexpr int kCloseEnough = 6;
    ASSERT_EQ(std::tuple(snapshot->width, snapshot->height), std::tuple(640, 270));
    int differing = 0;
    for (int y = 0; y < snapshot->height; ++y) {
        for (int x = 0; x < snapshot->width; ++x) {
            // Three bytes a pixel, row after row: pixel (2, 1) starts at (640 + 2) * 3 = 1926. The
            // screenshot includes the left bar, so its x is 70 further on.
            const std::uint8_t* taken = &snapshot->bytes[(static_cast<std::size_t>(y) * snapshot->width + x) * 3];
            const std::uint8_t* seen = shown->at(x + kBar, y);
            // A pixel counts once if any of its three channels is off by more than the tolerance.
            differing +=
                !std::equal(taken, taken + 3, seen, [](int a, int b) { return std::abs(a - b) <= kCloseEnough; });
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(RoomVisit, TheRoomKeptInAPictureLooksAsIfDrawnWhole) {
    options.windowSize = {640, 400};
    visit(1);
    engine::Window& window = driver().window();
    // Every frame is presented, so that the window draws as in play and its count of layer draws
    // means something.
    engine::Engine::current().frameEnded.subscribe(root(), [&window] { window.present(); });
    engine::Node& room = *root().node().find("Room");
    // Takes one picture with the room cached and one with it drawn directly, and wants them equal
    // to the byte. Caching is switched on again before the assertion, so a failure does not leave
    // it off for the rest of the test.
    const auto looksAsIfDrawnWhole = [&](const char* when) {
        const auto kept = window.snapshot();
        room.setCached(false);
        const auto whole = window.snapshot();
        room.setCached(true);
        ASSERT_TRUE(kept && whole);
        EXPECT_TRUE(kept->bytes == whole->bytes) << when;
    };

    run("wait 0.3");
    // Many frames have gone by with the markers moving, yet the room itself was drawn once.
    EXPECT_EQ(window.layerDraws(), 1);
    looksAsIfDrawnWhole("its markers bobbing over it");
    // Gives the room time to be drawn into its picture again after the switching above, so that
    // the count taken next does not include that.
    run("wait 0.1");
    const int drawn = window.layerDraws();
    buy(offered().front());
    run("tap OnSecondItemClick; wait 0.6; tap OnOK; settle; wait 0.3");
    EXPECT_GT(window.layerDraws(), drawn) << "the bought item changes the room";
    looksAsIfDrawnWhole("with the item bought");
}

TEST_F(RoomVisit, TheSignInComesOnceADayAboveLevelNine) {
    visit(1, "set LastPlayedLevelNumber 9");
    EXPECT_THAT(screen::popups(), IsEmpty());
    comeBack("set LastPlayedLevelNumber 10");
    EXPECT_THAT(screen::popups(), ElementsAre("DAILY_BONUS_DAY"));

    struct Case {
        const char* later;
        bool opens;
        int streak;
    };
    // A minute later nothing opens. After one day the sign-in opens and the streak of 3 stays;
    // after two days a day was missed, so it opens with the streak at 0.
    for (const auto& [later, opens, streak] :
         {Case{"clock 60", false, 3}, {"clock 86400", true, 3}, {"clock 172800", true, 0}}) {
        // Each case starts from a sign-in made now and a streak of 3, so it does not depend on the
        // clock or the outcome of the one before.
        player().SetLastSignInTime(TimerUtils::GetCurrentTimeStamp());
        player().SetSignInCount(3);
        comeBack(later);
        EXPECT_EQ(screen::popups().size(), opens ? 1u : 0u) << later;
        EXPECT_EQ(player().SignInCount(), streak) << later;
    }
}

TEST_F(RoomVisit, TheLevelGiftShakesWhenDueAndPaysOnce) {
    // Watches the box for up to 480 frames and stops at the first one that moves it. The box must
    // be on the stage, even when no gift is due.
    const auto shakes = [this] {
        const engine::Node& box = *engine::stage().findNode("Gift Box");
        const Vec2 before = box.worldPosition();
        for (int frame = 0; frame < 8 * 60 && box.worldPosition() == before; ++frame) driver().frames();
        return box.worldPosition() != before;
    };
    visitAtLevel(1001);
    EXPECT_FALSE(shakes());
    comeBack("set LastPlayedLevelNumber 1026");
    EXPECT_TRUE(shakes());

    const int gems = player().Gems();
    const LevelGift gift{1000, 1025, {.gemAmount = 25}};
    root().ClaimLevelReward(gift);
    // The second claim of the same gift must add nothing: the gems rise by 25, not 50.
    root().ClaimLevelReward(gift);
    EXPECT_EQ(player().Gems(), gems + 25);
    EXPECT_EQ(textOf("Gems/Amount"), std::to_string(gems + 25));
    EXPECT_FALSE(shows("Gift Box"));
}

TEST_F(RoomVisit, APlayerWhoComesFromBelowNeverSeesTheLevelGift) {
    // The player was seen below level 1000 and then beyond 1025, so the gift's stretch was skipped
    // and no box appears, though it did for the player seen at 1001.
    visitAtLevel(998);
    comeBack("set LastPlayedLevelNumber 1026");
    EXPECT_FALSE(shows("Gift Box"));
}

TEST_F(RoomVisit, TheButtonsOpenTheirScreens) {
    visit(1);
    const std::pair<std::string, const char*> kCases[] = {
        {"tap OnGemAddClick", "GEM_SHOP"},
        {"tap OnLivesAddClick", "LIFE_SHOP"},
        {"tap OnSettingBtnClecked", "DRAVIK_SETTINGS"},
        {"tap OnSettingsClicked; wait 0.3; tap OnLang", "DRAVIK_LANG_SELECT"},
    };
    for (const auto& [taps, popup] : kCases) {
        run(taps + "; settle");
        EXPECT_THAT(screen::popups(), ElementsAre(popup));
        // Popups are closed between the cases, as the check above expects exactly one.
        closePopups();
    }
    // The last case left the menu folded out, so the version shows. The next tap on the settings
    // button folds it in and hides its entries.
    EXPECT_THAT(screen::texts(), Contains("zr1.3.12g"));
    run("tap OnSettingsClicked; wait 0.3");
    EXPECT_FALSE(shows("Version") || shows("Rate Us") || shows("Language") || shows("Debug Tools"));
}

TEST_F(RoomVisit, TheFoldedOutMenuCoversNoButtonOfTheHud) {
    visitAtLevel(25);
    // The side buttons from level 21 on, whether or not a bonus room and a gift are due today.
    for (const char* name : {"Enter Bonus Room", "Bonus Countdown", "Level Gift"}) {
        engine::stage().root().findBelow(name)->setActive(true);
    }
    closePopups();
    run("tap OnSettingsClicked; wait 0.5");
    const engine::Node& menu = *engine::stage().findNode("Menu")->find("Corner");
    const auto areaOf = [](const engine::Node& node) { return node.worldTransform().bounds(node.rect()); };
    std::vector<const engine::Node*> folded;
    for (const engine::Node* item : menu.children()) {
        // The settings button stays in place when the menu opens, and the version is a line of
        // text checked by itself at the end. What remains are the entries that fold out.
        if (item->activeInHierarchy() && item->get<engine::Graphic>() && item->name != "Settings" &&
            item->name != "Version") {
            folded.push_back(item);
        }
    }
    // With an empty list the loops below would pass without comparing anything.
    ASSERT_GE(folded.size(), 3U);
    for (const engine::Button* button : engine::stage().findNode("HUD")->getAllInChildren<engine::Button>()) {
        for (const engine::Node* item : folded) {
            EXPECT_TRUE(areaOf(*item).intersection(areaOf(button->node())).empty())
                << item->name << " covers " << button->node().name;
        }
    }
    // The buttons are round.
    for (const engine::Node* item : folded) {
        for (const engine::Node* other : folded) {
            // Round buttons may have overlapping rectangles, so their centres are compared
            // instead: widths of 1.2 and 1.0 need a distance of at least 1.1.
            const float apart = engine::distance(item->worldPosition(), other->worldPosition());
            EXPECT_TRUE(item == other || apart >= (areaOf(*item).width() + areaOf(*other).width()) / 2)
                << item->name << " covers " << other->name;
        }
    }
    EXPECT_TRUE(areaOf(*menu.find("Version")).intersection(areaOf(*menu.find("Home"))).empty());
}

class RoomTapsSweep : public RoomSceneTest, public testing::WithParamInterface<int> {};

// Taps fall on buttons and anywhere else, without waiting for anything to finish.
TEST_P(RoomTapsSweep, NoOrderOfTapsLocksTheRoomOrUpsetsThePurse) {
    // Without the shops and the other screens left out here, coins go to items alone and gems come
    // from room rewards alone, which the sums at the end rely on.
    const Names kAvoided{"OnHomeButtonClicked", "OnPlay",          "OnClickVideo", "OnSettingBtnClecked",
                         "OnGemAddClick",       "OnLivesAddClick", "OnRateUs",     "OnLang"};
    constexpr int kCoins = 100'000;
    // The test's parameter is the seed, so a failing order of taps can be played again.
    engine::Random dice(static_cast<std::uint64_t>(GetParam()));
    // The amount of coins is repeated in this script and has to match kCoins.
    visit(0, "set CoinAmount 100000; set Room-Bonus-Stuff-Tutorial-Step 0");
    const int gems = player().Gems();

    int tapsWithNoButton = 0;
    for (int tap = 0; tap < 1500; ++tap) {
        auto buttons = screen::buttons();
        std::erase_if(buttons, [&](const screen::Button& button) {
            return std::ranges::any_of(kAvoided, [&](const std::string& name) { return button.answersTo(name); });
        });
        // Counts rounds in a row without a button to tap. A few are normal while something moves;
        // 40 mean that the player is stuck.
        tapsWithNoButton = buttons.empty() ? tapsWithNoButton + 1 : 0;
        ASSERT_LT(tapsWithNoButton, 40) << "the screen is locked";
        // The upper bound is left out of the range, as the index on the next line needs. The dice
        // thus give 0 to 3, and three rounds in four go to a button.
        if (!buttons.empty() && dice.range(0, 4) > 0) {
            driver().tap(buttons[static_cast<std::size_t>(dice.range(0, static_cast<int>(buttons.size())))].point);
        } else if (screen::popups().empty() && !shows("Menu Shroud")) {
            tapRoom({dice.range(-1000.0f, 1000.0f), dice.range(-700.0f, 500.0f)});
        }
        // Up to 29 frames pass, so many taps land in the middle of an animation.
        driver().frames(dice.range(0, 30));
    }

    int spent = 0;
    int rewards = 0;
    RoomProgress::ForEachRoom([&](int number) {
        const RoomInventoryRef room = RoomProgress::LoadRoomInventory(number);
        for (const RoomStuff& stuff : room->stuffList) {
            // What was spent is worked out from the saves: a variant of 0 or more means bought. A
            // coin taken without an item, or an item without its price, breaks the sum below.
            if (RoomProgress::GetPlayerStuffVariant(room->name, stuff.name) >= 0) spent += stuff.price;
        }
        if (player().RoomRewardIsClaimed(room->name)) rewards += room->reward.gemAmount;
        // The last complete room is not included, because its reward may still be waiting to be
        // claimed when the taps stop.
        if (number < player().GetLastCompleteRoom()) EXPECT_TRUE(player().RoomRewardIsClaimed(room->name)) << number;
    });
    // Guards against a sweep that bought nothing and would make the sums hold trivially.
    EXPECT_GT(spent, 0);
    EXPECT_EQ(player().Coins(), kCoins - spent);
    EXPECT_EQ(player().Gems(), gems + rewards);
}

// The end of the range is left out: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RoomTapsSweep, testing::Range(1, 5));

class RoomDebugTools : public RoomSceneTest {
protected:
    RoomDebugTools() { options.game.settings.debug = true; }
};

TEST_F(RoomDebugTools, TheSetToggleShowsEachVariantAndSavesNone) {
    visit(1);
    for (const std::string caption : {"1", "2", "3"}) {
        run("tap Toggle");
        EXPECT_EQ(textOf("Stuff Set Toggle/Text"), caption);
        EXPECT_EQ(look("Sofa"), "Stuff-" + caption);
    }
    tapRoom({-250, -40});
    // The fourth press leads from the last set back to the player's own room.
    run("wait 2; tap Toggle");
    EXPECT_EQ(textOf("Stuff Set Toggle/Text"), "Player");
    // The two looks are joined: Initial for the Sofa, not bought, and Stuff-1 for the Floor. With
    // the coins unchanged, this shows that the toggle saved nothing.
    EXPECT_EQ(look("Sofa") + look("Floor"), "InitialStuff-1");
    EXPECT_EQ(player().Coins(), 5000);
}

TEST_F(RoomDebugTools, EachPressOfDebugLogsTheFiguresAndTogglesThePanels) {
    visit(1);
    for (const bool panelShows : {true, false}) {
        // Clearing the log first means that the four lines counted belong to this press alone.
        logged.lines.clear();
        run("tap Debug");
        ASSERT_EQ(logged.lines.size(), 4u);
        EXPECT_EQ(logged.lines[0], "-----------------------------");
        EXPECT_THAT(logged.lines[1], testing::MatchesRegex("--> obj count: [1-9][0-9]+"));
        EXPECT_THAT(logged.lines[2], testing::StartsWith("--> AllocatedMemoryLong: "));
        EXPECT_THAT(logged.lines[3], testing::StartsWith("--> TotalUnusedReservedMemory: "));
        EXPECT_EQ(shows("Debug Panels"), panelShows);
    }
    // The argument is 1,572,864 bytes, one and a half times 1024 * 1024.
    EXPECT_DOUBLE_EQ(QuilloRoomDebugMode::ConvertBytesToMegabytes(3 * 1024 * 1024 / 2), 1.5);
}

TEST_F(RoomDebugTools, AlmostCompletingLeavesOneItemToBuy) {
    // The second tap on Debug closes the panels again before the purchase. The item left over is
    // the last on the room's list, and applying it completes the room.
    run("set CoinAmount 5000; start room; settle; tap Debug; tap SetRoomAlmostCompleted_DEBUG; tap Debug");
    ASSERT_THAT(offered(), ElementsAre(root().CurrentRoom()->stuffList.back().name));
    buy(offered().front());
    run("tap Apply; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("DRAVIK_ROOM_COMPLETE"));
}

TEST_F(RoomDebugTools, APathNamesTheNodesFromTheSceneDown) {
    visit(1);
    EXPECT_EQ(QuilloRoomRoot::GetPath(nullptr), "");
    EXPECT_EQ(QuilloRoomRoot::GetPath(&root().node()), "Context View");
    EXPECT_EQ(QuilloRoomRoot::GetPath(engine::stage().findNode("Music")), "Context View/Audio/Music");
    const std::string tabler = QuilloRoomRoot::GetPath(&item("Tabler").node());
    // Just the two ends are checked, so nodes between the room and the item may change.
    EXPECT_THAT(tabler, testing::StartsWith("Context View/Room/room-1/"));
    EXPECT_THAT(tabler, testing::EndsWith("/Tabler"));
}

TEST_F(RoomDebugTools, TheLevelCheckReportsSuccessOnlyWhenEveryLevelLoads) {
    const std::string level =
        R"({"gridRow": 1, "gridColumn": 3, "layout": ".,.,.", "goalType1": "ELEMENT_01", "goalAmount1": 3})";
    // Every number from 1 to 999 gets a small valid level, so that any error reported later comes
    // from the files broken on purpose.
    for (int number = 1; number <= 999; ++number) files.write("Data/Levels/" + std::to_string(number) + ".json", level);
    visit(1);
    run("tap Debug; tap ShowDebugPanel_DEBUG; tap CheckLevelsExist_DEBUG; wait 220");
    EXPECT_EQ(textOf("Level Check Text"), "NO Error!");

    files.write("Data/Levels/7.json", "{");
    files.write("Data/Levels/13.json", "{");
    run("tap CheckLevelsExist_DEBUG; wait 220");
    // Each failed level adds a line in the order of the numbers. The check goes on after an error,
    // as 13 is listed after 7, and the text of the earlier success is gone.
    EXPECT_EQ(textOf("Level Check Text"), "7 - ERROR! \n13 - ERROR! \n");
    EXPECT_EQ(expectProblem("/7.json"), 1);
    EXPECT_EQ(expectProblem("/13.json"), 1);
}

}  // namespace
}  // namespace quillo
