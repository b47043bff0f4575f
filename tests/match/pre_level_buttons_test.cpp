/*
 * Opens the popup of a replay, taps its booster buttons through the driver, and compares the
 * badges on them with the list of choices and the player's stock. SetUp fixes the stock, so each
 * test knows which buttons can be chosen.
 */
#include "core/popups/popup_kinds.h"
#include "support/game/economy_test.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BoosterType;

/// The popup of a replay, for a player with two extra-move boosters, one of rockets and no super colours.
struct PreLevelButtons : EconomyTest {
    void SetUp() override {
        startShortLevel();
        player().SetBoosterAsset(PRE_LEVEL_EXTRA_MOVES, 2);
        player().SetBoosterAsset(PRE_LEVEL_STRIPE_BOMBS, 1);
        player().SetBoosterAsset(PRE_LEVEL_SUPER_COLORS, 0);
    }

    /// The names of the badges that a button shows.
    static std::string badges(const std::string& button) {
        std::string shown;
        for (const std::string name : {"Amount", "Add", "Chosen", "Lock"}) {
            // The names are joined in the order of the list, so a comparison with "Chosen" alone
            // also proves that the other three badges are hidden.
            if (engine::stage().findNode(button)->findBelow(name)->activeSelf()) shown += name;
        }
        return shown;
    }
};

TEST_F(PreLevelButtons, OnlyWhatIsLeftChosenIsAppliedAndPaidFor) {
    player().AddToPreLevelBoosterList(PRE_LEVEL_STRIPE_BOMBS);
    open(PopupType::LEVEL_DETAIL_MATCH);
    EXPECT_THAT(player().GetPreLevelBoosterList(), IsEmpty()) << "an earlier choice would be spent unseen";

    const Balances before = balances();
    // A second tap takes a choice back: the rockets are tapped twice and end unchosen, the extra
    // moves once and stay chosen.
    run("tap Rockets; tap 'Extra Moves'; tap Rockets");
    EXPECT_EQ(badges("Extra Moves"), "Chosen");
    EXPECT_EQ(badges("Rockets"), "Amount");
    run("tap OnPlay; wait 1; settle");
    EXPECT_EQ(player().Moves, 6);
    // The comparison covers all changed balances, so a rocket booster spent by mistake would
    // appear as a second entry.
    EXPECT_EQ(changeSince(before), (Balances{{"PRE_LEVEL_EXTRA_MOVES", -1}}));
}

TEST_F(PreLevelButtons, AnEmptyStockLeadsToTheShopAndChoosesNothing) {
    open(PopupType::LEVEL_DETAIL_MATCH);
    run("tap 'Super Colors'; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL_MATCH", "PRE_BOOSTER_SHOP"));
    run("tap OnCancel; settle");
    // After the shop is left without buying, the button still offers to add stock, and the tap on
    // it has chosen nothing.
    EXPECT_EQ(badges("Super Colors"), "Add");
    EXPECT_THAT(player().GetPreLevelBoosterList(), IsEmpty());
}

}  // namespace
}  // namespace quillo
