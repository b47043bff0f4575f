#include <set>

#include "rooms/gifts/get_rewards_from_coin_chest_command.h"
#include "rooms/gifts/popup_coin_quest_congrats_command.h"
#include "support/game/economy_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GiftsTest : public EconomyTest {
protected:
    void showGift(int level) {
        visitRoom(level);
        closePopups();
        EXPECT_THAT(screen::texts(), Contains("Lv. 1025"));
        run("tap OnLevelGiftBox; settle");
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
    }
};

TEST_F(GiftsTest, TheLevelGiftStaysShutUntilItsLevel) {
    files.write("Data/Levels/1024.json", TestLevel{.board = ". . . . / . . . . / . . . ."}.json());
    showGift(1024);
    EXPECT_THAT(screen::texts(), Contains("Reach level 1025 to open this gift!"));
    EXPECT_FALSE(canTap("OnOpen"));
    run("tap OnPlay; wait 1; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL"));
}

TEST_F(GiftsTest, TheLevelGiftIsPaidOnceAndOnlyWhenClaimed) {
    showGift(1025);
    const Balances before = balances();
    run("tap OnOpen; wait 2.4");
    EXPECT_THAT(screen::buttons(), IsEmpty());

    showGift(1025);
    doubleTap("OnOpen");
    run("wait 3.2");
    EXPECT_THAT(changeSince(before), IsEmpty());
    doubleTap("OnClaimReward");
    EXPECT_FALSE(canTap("OnLevelGiftBox"));

    visitRoom(1026);
    closePopups();
    EXPECT_FALSE(canTap("OnLevelGiftBox"));
    EXPECT_EQ(changeSince(before),
              (Balances{{"gems", 25}, {"PRE_LEVEL_STRIPE_BOMBS", 2}, {"HUMMER", 2}, {"BRUSH", 2}}));
}

TEST_F(GiftsTest, TheCoinChestPaysThreeDifferentSlots) {
    const Balances kSlots[] = {{{"gems", 3}},  {{"HUMMER", 1}},
                               {{"gems", 15}}, {{"BRUSH", 1}},
                               {{"gems", 5}},  {},
                               {{"gems", 7}},  {},
                               {{"gems", 10}}, {{"PRE_LEVEL_STRIPE_BOMBS", 1}}};
    visitRoom();
    std::set<int> seen;
    for (int chest = 0; chest < 30; ++chest) {
        const Balances before = balances();
        const std::vector<int> slots = bound<GetRewardsFromCoinChestCommand>().Execute();
        EXPECT_EQ(std::set(slots.begin(), slots.end()).size(), 3u);
        Balances due;
        for (const int slot : slots) {
            seen.insert(slot);
            for (const auto& [name, amount] : kSlots[slot]) due[name] += amount;
        }
        EXPECT_EQ(changeSince(before), due);
    }
    EXPECT_EQ(seen.size(), std::size(kSlots));
}

TEST_F(GiftsTest, TheCoinQuestPaysAndFillsUpLives) {
    for (const int lives : {2, 7}) {
        setLives(lives);
        visitRoom();
        const Balances before = balances();
        bound<PopupCoinQuestCongratsCommand>().Open();
        run("settle");
        EXPECT_FALSE(canTap("Claim"));
        doubleTap("OnGiftBoxClicked");
        run("wait 4");
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        doubleTap("Claim");
        EXPECT_THAT(screen::popups(), IsEmpty());

        Balances due{{"gems", 15}, {"HUMMER", 1}, {"BRUSH", 1}, {"BOWL", 1}, {"PRE_LEVEL_STRIPE_BOMBS", 1}};
        if (lives < Player::kMaxLives) due["lives"] = Player::kMaxLives - lives;
        EXPECT_EQ(changeSince(before), due);
    }
}

}  // namespace
}  // namespace quillo
