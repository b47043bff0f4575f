#include <fmt/format.h>

#include <functional>
#include <limits>

#include "core/popups/popup_kinds.h"
#include "online/server/database_manager.h"
#include "rooms/gifts/get_rewards_from_coin_chest_command.h"
#include "rooms/gifts/popup_coin_quest_congrats_command.h"
#include "support/game/economy_test.h"

namespace quillo {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

/// Rewards paid to a player who already has as much as an int holds.
class BalanceLimitsJourney : public EconomyTest {
protected:
    /// The saved keys of every balance that a reward adds to.
    static std::vector<std::string> balanceKeys() {
        std::vector<std::string> keys{"Gem", "CoinAmount", "BeanAmount"};
        for (const auto& [name, type] : kBoosterTypes) keys.push_back(fmt::format("Booster{}", name));
        return keys;
    }

    /// Holds every balance at the largest int, before the run starts.
    void fillEveryBalance() {
        for (const std::string& key : balanceKeys()) run(fmt::format("set {} {}", key, kLargest));
    }

    /// The balances that are not at the largest int any more.
    std::map<std::string, int> shortOfTheLargest() {
        std::map<std::string, int> changed;
        for (const std::string& key : balanceKeys()) {
            if (const int amount = platform::prefs().getInt(key); amount != kLargest) changed[key] = amount;
        }
        return changed;
    }

    /// Room 1 is furnished, all 12 items of it, and its reward is still to be claimed.
    void oweTheRewardOfRoomOne() { run("set room-reward-owed-1 1; set room-purchased-items-count-1 12"); }
};

TEST_F(BalanceLimitsJourney, EveryRewardStopsAtTheLargestBalance) {
    const struct {
        const char* path;
        std::function<void()> pay;
    } kPaths[] = {
        {"the level gift",
         [&] {
             visitRoom(1025);
             closePopups();
             run("tap OnLevelGiftBox; settle; tap OnOpen; wait 3.2; tap OnClaimReward; settle");
             EXPECT_TRUE(player().LevelRewardIsClaimed(1025));
         }},
        {"the rating reward",
         [&] {
             visitRoom();
             open(PopupType::RATE_US);
             run("tap OnRateUs; wait 1.2");
             EXPECT_TRUE(player().HasRateUsShowed());
         }},
        {"the coin quest",
         [&] {
             visitRoom();
             bound<PopupCoinQuestCongratsCommand>().Open();
             run("settle");
         }},
        {"the coin chest",
         [&] {
             visitRoom();
             for (int chest = 0; chest < 10; ++chest) bound<GetRewardsFromCoinChestCommand>().Execute();
         }},
        {"the reward of room 1",  // last, since it finishes the room
         [&] {
             oweTheRewardOfRoomOne();
             visitRoom();
             EXPECT_THAT(screen::popups(), testing::ElementsAre("DRAVIK_ROOM_COMPLETE"));
             run("tap OnOK; settle");
         }},
    };
    for (const auto& [path, pay] : kPaths) {
        SCOPED_TRACE(path);
        quit();
        fillEveryBalance();
        pay();
        EXPECT_THAT(shortOfTheLargest(), testing::IsEmpty());
    }
}

TEST_F(BalanceLimitsJourney, TheLargestBalanceFromAnySourceTakesTheRoomReward) {
    const struct {
        const char* source;
        std::function<void()> fill;
    } kSources[] = {
        {"the save", [&] { run(fmt::format("set Gem {}", kLargest)); }},
        // The preferences hold a saved number to the range of an int.
        {"a saved number past the range", [&] { run("settext Gem 99999999999"); }},
        {"a server copy",
         [&] {
             run("start room; settle");
             ASSERT_TRUE(bound<DatabaseManager>().UpdateSelfLocalData(
                 fmt::format("id;{};5;0;0;0;0;0;0;0;0;0;2030-01-01 00:00:00", kLargest)));
             EXPECT_EQ(player().Gems(), kLargest);
             quit();
         }},
    };
    for (const auto& [source, fill] : kSources) {
        SCOPED_TRACE(source);
        quit();
        run("unset RoomRewardClaimed_1");
        fill();
        oweTheRewardOfRoomOne();
        visitRoom();
        run("tap OnOK; settle");
        EXPECT_TRUE(player().RoomRewardIsClaimed("1"));
        EXPECT_EQ(platform::prefs().getInt("Gem"), kLargest);
    }
}

}  // namespace
}  // namespace quillo
