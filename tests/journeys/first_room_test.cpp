/*
 * Plays a new player's game from the title screen to room 2 without a fixed script. A loop looks
 * at the screen, takes the one step that fits it, and checks the purse against what was won and
 * spent. The second test quits and restarts along the way, so progress and payments have to
 * survive in the save. At the end the coins spent must equal the prices of the room's items, which
 * shows that nothing was charged twice.
 */
#include <fmt/core.h>

#include <set>

#include "core/popups/popup_view.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "support/game/room_scene_test.h"

namespace quillo {
namespace {

/// A new player's way from the title screen into room 2, each step chosen from what is on the screen.
class FirstRoomJourney : public RoomSceneTest {
protected:
    /// With `quitting`, the game is quit and started again after each step, the first time that it is taken.
    void travel(bool quitting) {
        constexpr int kMostSteps = 2000;
        run("start; settle");
        std::set<std::string> taken;
        for (int steps = 0; !hasArrived(); ++steps) {
            ASSERT_LT(steps, kMostSteps) << "the journey is stuck";
            const std::string step = takeStep();
            checkPurse();
            // A step is identified by its name, the number of items bought and the level. The game
            // is quit only the first time such a combination occurs; quitting on every repeat
            // could keep the journey from getting on.
            const auto place = fmt::format("{} {} {}", step, stored("room-purchased-items-count-1"), level());
            if (quitting && taken.insert(place).second) {
                quit();
                run("start");
            }
            run("settle; wait 1");
            checkPurse();
            ASSERT_THAT(screen::flawedTexts(), testing::IsEmpty()) << "after " << step;
        }

        const RoomInventoryRef room = RoomProgress::LoadRoomInventory(1);
        int prices = 0;
        for (const RoomStuff& stuff : room->stuffList) prices += stuff.price;
        EXPECT_EQ(coinsSpent, prices);
        EXPECT_EQ(player().Gems(), gemsAtStart + room->reward.gemAmount);
        EXPECT_TRUE(player().RoomRewardIsClaimed("1"));
        EXPECT_NE(RoomProgress::GetPlayerStuffVariant("1", room->starStuff.name), RoomProgress::NO_VARIANT);
        EXPECT_EQ(stored("Room-Tutorial-Step"), 5);
        EXPECT_EQ(stored("Room-Bonus-Stuff-Tutorial-Step"), 2);
        EXPECT_EQ(offered().size(), 3u);
    }

private:
    static int level() { return platform::prefs().getInt("LastPlayedLevelNumber", 1); }
    static bool hasArrived() { return engine::stage().find<QuilloRoomRoot>() && root().CurrentRoom()->name == "2"; }

    /// Coins come only with a level won for the first time.
    void checkPurse() {
        const Player saved;
        if (gemsAtStart < 0) gemsAtStart = saved.Gems();
        // A rise in coins is accepted only when the level is exactly one above that of the last
        // payment: the first has to come at level 2, the next at level 3. A repeated payment at
        // the same level fails.
        if (saved.Coins() > coins) EXPECT_EQ(level(), ++paidUpToLevel);
        // Only falls in the balance count as spending; a rise adds 0.
        coinsSpent += std::max(0, coins - saved.Coins());
        coins = saved.Coins();
    }

    /// Taps the first of these that is there.
    std::string tapAny(std::initializer_list<const char*> targets) {
        const auto buttons = screen::buttons();
        // The order of the list is the order of preference. An empty string means that none was on
        // the screen.
        for (const char* target : targets) {
            if (std::ranges::none_of(buttons, [&](const auto& button) { return button.answersTo(target); })) continue;
            run(fmt::format("tap '{}'", target));
            return target;
        }
        return {};
    }

    std::string takeStep() {
        const std::string scene = engine::stage().sceneName();
        if (scene == "splash") return tapAny({"Accept", "Play"});
        // Popups come before the scene, and the last in the list is answered first.
        if (const auto popups = screen::popups(); !popups.empty()) return popups.back() + answer(popups.back());
        if (scene == "match-game") {
            run("play greedy");
            return "play";
        }
        return decorate();
    }

    std::string answer(const std::string& popup) {
        // Half an hour is added to the clock, and the shop is then cancelled by the last lines
        // below.
        if (popup == "LIFE_SHOP") run("clock 1800; wait 2");
        if (popup == "ROOM_LIST") {
            tapAny({"Room 2"});
            run("wait 1");
            return tapAny({"OnClickEnter"});
        }
        if (popup.starts_with("LEVEL_") || popup == "DRAVIK_ROOM_COMPLETE") return tapAny({"OnPlay", "OnOK", "OnNext"});
        engine::stage().findAll<PopupView>().back()->OnCancel();
        return {};
    }

    std::string decorate() {
        // The item browser is open. Until the third variant is the chosen one it is picked, and
        // the step after that confirms it.
        if (const engine::Node* chosen = engine::stage().findNode("Chosen")) {
            return tapAny({chosen->parent()->name == "Variant 3" ? "OnOK" : "OnThirdItemClick"}) + " in the browser";
        }
        if (std::string step = tapAny({"OnOK", "OnButtonOkClick", "Price Tag"}); !step.empty()) return step;
        const Names names = offered();
        // With nothing left on offer, the player needs either the next room or more coins from a
        // level.
        if (names.empty()) return tapAny({player().RoomRewardIsClaimed("1") ? "ShowRoomList" : "OnLevelPlayClick"});
        // The star item is last on offer, and is taken as soon as it is there.
        const std::string& wanted = item(names.back()).IsStarStuff() ? names.back() : names.front();
        tapMarker(wanted);
        return wanted;
    }

    // Has to match a new player's opening balance: a higher one would be taken for a level's
    // payment, a lower one for spending.
    int coins = 1000;
    int coinsSpent = 0;
    int paidUpToLevel = 1;
    // Negative until the first check of the purse fills it in.
    int gemsAtStart = -1;
};

TEST_F(FirstRoomJourney, ANewPlayerFinishesRoomOneAndEntersRoomTwo) {
    travel(false);
}

TEST_F(FirstRoomJourney, ItCanBeFinishedAfterQuittingAtEveryStepAndPaysNothingTwice) {
    travel(true);
}

}  // namespace
}  // namespace quillo
