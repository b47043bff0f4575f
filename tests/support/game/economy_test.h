#pragma once

#include <map>

#include "core/player/timer_utils.h"
#include "core/popups/popup_command.h"
#include "platform/calendar.h"
#include "platform/preferences.h"
#include "support/game/match_scene_test.h"

namespace quillo {

/// Journeys that earn and spend, in the room scene or in a level.
class EconomyTest : public MatchSceneTest {
protected:
    /// "gems", "coins", "lives", "minutes" of infinite lives, and each booster by its name.
    using Balances = std::map<std::string, int>;

    /// Visits the first room, past its tutorial, in a new run. What is due at that level opens by itself.
    void visitRoom(int level = 8) {
        quit();
        run("set LastPlayedLevelNumber " + std::to_string(level) + "; start room; settle");
    }

    /// Starts a level of one move, in which `kOnlyMove` is a match.
    void startShortLevel(const TestLevel::Goal& goal = {"ELEMENT_TURTLE", 999}) {
        start({.board = ".1 .1 .2 .3 / .3 .4 .1 .5 / .5 .6 .3 .2", .moves = 1, .goals = {goal}, .reward = 80});
    }
    static constexpr const char* kOnlyMove = "swap 0 2 1 2; settle";

    /// Sets the lives of a run that has not started yet.
    void setLives(int lives) {
        run("set Life " + std::to_string(lives));
        platform::prefs().setString("LifeLastIncreasedTime", platform::encodeDate(platform::now()));
    }

    void open(PopupType type, const PopupArgument& argument = {}) {
        bound<PopupCommand>().Open(type, argument);
        run("settle");
    }

    /// Taps a button, and at once the same place again.
    void doubleTap(const std::string& target) {
        const auto buttons = screen::buttons();
        const auto button =
            std::find_if(buttons.rbegin(), buttons.rend(), [&](auto& b) { return b.answersTo(target); });
        ASSERT_NE(button, buttons.rend()) << target;
        driver().tap(button->point);
        driver().tap(button->point);
        run("settle");
    }

    Balances balances() {
        Balances all{{"gems", player().Gems()}, {"coins", player().Coins()}, {"lives", player().Lives()}};
        for (const auto& [name, type] : kBoosterTypes) all[std::string(name)] = player().GetBoosterAsset(type);
        if (const auto end = TimerUtils::GetTimerExpired(TimerUtils::INFINITE_LIFE_EXPIRED_PREF)) {
            all["minutes"] = std::max<int>(0, std::chrono::round<std::chrono::minutes>(*end - platform::now()).count());
        }
        return all;
    }

    /// What has changed since then, and by how much.
    Balances changeSince(Balances before) {
        Balances change;
        for (const auto& [name, amount] : balances()) {
            if (amount != before[name]) change[name] = amount - before[name];
        }
        return change;
    }
};

}  // namespace quillo
