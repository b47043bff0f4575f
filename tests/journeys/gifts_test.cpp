/*
 * Checks three sources of rewards: the gift tied to level 1025, the coin chest and the coin quest.
 * The level gift is mostly opened through its box in the room, while chest and quest are run
 * through their bound commands. The paying tests compare balances from before and after, which
 * catches a missing reward as well as a double one.
 */
#include <set>

#include "core/popups/popup_kinds.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "rooms/gifts/get_rewards_from_coin_chest_command.h"
#include "rooms/gifts/popup_coin_quest_congrats_command.h"
#include "rooms/gifts/quillo_level_gift_popup.h"
#include "rooms/gifts/quillo_reward_item.h"
#include "support/game/economy_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class GiftsTest : public EconomyTest {
protected:
    // Enters the room at the given level and opens the gift popup. Popups that came with the visit
    // are closed first, and the box must read Lv. 1025 whether the player is at 1024 or 1025.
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
    // The next visit interrupts the opening, when no button can be tapped and nothing is claimed
    // yet. The gift must then still be there.
    run("tap OnOpen; wait 2.4");
    EXPECT_THAT(screen::buttons(), IsEmpty());

    showGift(1025);
    doubleTap("OnOpen");
    // The opening has run its course here, yet the balances may change only with the claim.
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

TEST_F(GiftsTest, TheLevelGiftsRewardsFlyInSight) {
    showGift(1025);
    std::vector<engine::Node*> cards;
    for (const QuilloRewardItem* item : engine::stage().findAll<QuilloRewardItem>(engine::Search::All))
        cards.push_back(&item->node().child(0));
    ASSERT_EQ(cards.size(), 4u);
    run("tap OnOpen");
    const engine::Rect view = engine::camera().view();
    float highest = -view.max.y;
    // Steps through about four seconds frame by frame, as a look at the end alone would miss a
    // card that left the view for a moment.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        run("wait 0.0167");
        for (const engine::Node* card : cards) {
            const float top = card->toWorld(card->rect().max).y;
            highest = std::max(highest, top);
            ASSERT_LE(top, view.max.y + 0.01f) << card->parent()->name << " in frame " << frame;
        }
    }
    // The arc still rises well above the panel.
    EXPECT_GT(highest, view.max.y - 2);
}

TEST_F(GiftsTest, AnEmptyLevelGiftOpensToNoClaim) {
    visitRoom(1025);
    closePopups();
    auto* gift = bound<PopupCommand>().Create<QuilloLevelGiftPopup>(PopupType::DRAVIK_LEVEL_GIFT);
    ASSERT_NE(gift, nullptr);
    // The reward has a target level and nothing else, so the popup opens but must not offer a
    // claim.
    gift->SetLevelReward({.targetLevel = 1025});
    gift->Show();
    run("settle; tap OnOpen; wait 5");
    EXPECT_FALSE(canTap("OnClaimReward"));
}

TEST_F(GiftsTest, TheCoinChestPaysThreeDifferentSlots) {
    // The index is the slot number the command returns; slots 5 and 7 hold nothing. Slots 0, 2 and
    // 5 together are due 3 + 15 = 18 gems.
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
    // Thirty chests give ninety slots, and each of the ten must have turned up, the empty ones
    // included.
    EXPECT_EQ(seen.size(), std::size(kSlots));
}

TEST_F(GiftsTest, TheCoinQuestPaysAndFillsUpLives) {
    // Two lives are filled up to the maximum, while seven are already above it and must stay as
    // they are.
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
