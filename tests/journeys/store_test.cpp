/*
 * Buys through the shop against a test store and checks what is credited, reported and shown, also
 * when a purchase is cancelled, declined, unavailable or interrupted. Most tests enter a scene,
 * open the shop, tap a tile's price through select and then answer the purchase card. A purchase
 * that finds no tile to credit it stays pending and is settled when the shop next opens, which the
 * last tests build on.
 */
#include "platform/store.h"

#include <fmt/format.h>

#include "core/popups/popup_kinds.h"
#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"
#include "engine/ui/label.h"
#include "platform/analytics.h"
#include "rooms/shops/gem_shop_view.h"
#include "support/game/economy_test.h"
#include "support/platform/loopback_server.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class StoreJourney : public EconomyTest {
protected:
    void openShop() { open(PopupType::GEM_SHOP); }

    // Tiles are nodes named by their product id. The shop has to be open and hold the product, as
    // both lookups are dereferenced directly.
    static engine::Node& tile(const std::string& productId) {
        return *engine::stage().find<GemShopView>()->node().findBelow(productId);
    }

    /// Taps the tile's price, showing more tiles and scrolling to it if need be.
    void select(const std::string& productId) {
        if (!tile(productId).activeSelf()) run("tap OnShowMoreButtonClicked; wait 0.5");
        const engine::Node& list = *engine::stage().find<GemShopView>()->node().findBelow("List");
        const engine::Node& price = *tile(productId).find("Buy");
        // Both corners of the price button must lie within the list, so a button cut by the edge
        // counts as hidden.
        const auto inView = [&] {
            const engine::Rect shown = list.worldTransform().bounds(list.rect());
            const engine::Rect button = price.worldTransform().bounds(price.rect());
            return shown.contains(button.min) && shown.contains(button.max);
        };
        // Each drag covers a quarter of the screen height and is given a second to come to rest
        // before the button is measured again. The limit of five makes an unreachable tile fail
        // the test instead of looping forever.
        for (int drag = 0; drag < 5 && !inView(); ++drag) {
            const Vec2 middle = engine::camera().toScreen(list.worldPosition());
            driver().drag(middle, middle - Vec2(0, engine::camera().screenSize.y / 4));
            run("wait 1");
        }
        // On failure this returns from the function, so no tap goes to a price that is out of
        // view.
        ASSERT_TRUE(inView()) << productId;
        driver().tap(engine::camera().toScreen(price.worldPosition()));
    }

    void buy(const std::string& productId) {
        select(productId);
        doubleTap("OnConfirm");
    }
};

// The parameter picks the scene: true opens the shop in a level, false in a room.
class EitherSceneJourney : public StoreJourney, public testing::WithParamInterface<bool> {};

TEST_P(EitherSceneJourney, EveryTileBringsWhatItShows) {
    // Fields left out are 0. threeKinds is the amount of each of HUMMER, BRUSH and stripe bombs,
    // twoMoreKinds that of super colors and BOWL.
    const struct {
        const char* id;
        int gems;
        int threeKinds = 0;
        int twoMoreKinds = 0;
        int minutes = 0;
    } kProducts[] = {
        {"mygems1001", 50},
        {"mygems1002", 110},
        {"mygems1003", 300},
        {"mygems1004", 650},
        {"mygems1005", 1400},
        {"mygems1006", 3800},
        {"mypack1001", 150, 1},
        {"mypack1002", 330, 2},
        {"mypack1003", 700, 3, 3},
        {"mypack1004", 1500, 6, 6},
        {"mypack1005", 2600, 8, 8, 720},
        {"mypack1006", 5000, 13, 13, 1440},
    };
    GetParam() ? startShortLevel() : visitRoom();
    for (const auto& [id, gems, threeKinds, twoMoreKinds, minutes] : kProducts) {
        SCOPED_TRACE(id);
        openShop();
        std::vector<std::string> captions;
        for (const auto* label : tile(id).getAllInChildren<engine::Label>()) captions.push_back(label->text());
        EXPECT_THAT(captions, Contains(std::to_string(gems)));
        EXPECT_THAT(captions, Contains(fmt::format("${:.2f}", platform::store().find(id)->price)));
        // Where both amounts are given they are equal, so mypack1003 shows x3 five times, while
        // mypack1001 shows x1 three times.
        if (threeKinds) EXPECT_THAT(captions, Contains(fmt::format("x{}", threeKinds)).Times(twoMoreKinds ? 5 : 3));
        if (minutes) EXPECT_THAT(captions, Contains(fmt::format("{}h", minutes / 60)));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());

        const Balances before = balances();
        buy(id);
        Balances expected{{"gems", gems},
                          {"HUMMER", threeKinds},
                          {"BRUSH", threeKinds},
                          {"PRE_LEVEL_STRIPE_BOMBS", threeKinds},
                          {"PRE_LEVEL_SUPER_COLORS", twoMoreKinds},
                          {"BOWL", twoMoreKinds},
                          {"minutes", minutes}};
        // Unchanged balances are missing from changeSince, so the zero amounts have to go before
        // the comparison.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(changeSince(before), expected);
        EXPECT_THAT(screen::popups(), ElementsAre("PURCHASE_CONGRATS"));
        EXPECT_THAT(screen::texts(),
                    Contains(fmt::format("You bought {} gems{}!", gems, threeKinds ? " and boosters" : "")));
        run("tap Okay; settle");
    }
    EXPECT_EQ(Player::GetSPStatus(), 1);
    // Crediting must also settle the purchase with the store, or it would still be waiting there.
    EXPECT_THAT(platform::store().pending(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InALevel, EitherSceneJourney, testing::Bool());

TEST_F(StoreJourney, MoreBundlesScrollToTheNewTilesAndTheCutRowFadesAtTheEdge) {
    visitRoom();
    openShop();
    const engine::Node& list = *engine::stage().find<GemShopView>()->node().findBelow("List");
    const auto fade = [&](const char* edge) { return list.find(edge)->get<engine::Graphic>()->alpha(); };
    EXPECT_EQ(fade("Top Fade"), 0) << "the list starts at its top";
    run("tap OnShowMoreButtonClicked; wait 1");
    const engine::Rect shown = list.worldTransform().bounds(list.rect());
    const engine::Node& last = tile("mypack1006");  // the last of the larger bundles
    const engine::Rect bottom = last.worldTransform().bounds(last.rect());
    EXPECT_TRUE(shown.contains(bottom.min) && shown.contains(bottom.max)) << "the new tiles are in view";
    EXPECT_EQ(fade("Top Fade"), 1) << "the row cut by the top edge fades";
    EXPECT_EQ(fade("Bottom Fade"), 0);
}

TEST_F(StoreJourney, ABundleOnAPlainTileBringsOnlyItsGems) {
    // Gives the ENJOY popup a single sale tile, so that the purchase is made outside the gem shop.
    files.write("prefab/popups/ENJOY.json", R"({"PopupView": {}, "children": [{"extends": "prefab/shop/sale-tile",
        "GemItemView": {"pack": "HI_PACK", "gBusyShroud": null}}]})");
    visitRoom();
    const Balances before = balances();
    open(PopupType::ENJOY);
    run("tap OnItemSelected; tap OnConfirm");
    EXPECT_EQ(changeSince(before), (Balances{{"gems", 250}}));
}

TEST_F(StoreJourney, APurchaseIsReported) {
    LoopbackServer log;
    options.game.settings.logHost = "localhost:" + std::to_string(log.port());
    visitRoom();
    openShop();
    buy("mygems1003");
    // The log is read only after the outstanding requests are done, as an earlier look could miss
    // one.
    driver().finishRequests();
    EXPECT_THAT(platform::analytics().reports(), Contains(testing::HasSubstr("mygems1003_USD")).Times(1));
    EXPECT_THAT(log.targets(), Contains(testing::ContainsRegex("mygems1003.*=300&.*=498&")).Times(2));
}

TEST_F(StoreJourney, ACancelledOrDeclinedPurchaseCostsNothingAndLeavesTheShopOpen) {
    visitRoom();
    const Balances before = balances();
    openShop();
    // The dismissal has to come first, since the failing condition is not taken back within the
    // loop.
    for (const char* answer : {"tap OnDismiss", "settext test-store-condition failing; tap OnConfirm"}) {
        select("mypack1001");
        run(std::string(answer) + "; settle");
        EXPECT_THAT(screen::popups(), ElementsAre("GEM_SHOP", "PURCHASE_FAILED"));
        run("tap Okay; settle");
    }
    EXPECT_THAT(changeSince(before), IsEmpty());
    EXPECT_THAT(platform::store().pending(), IsEmpty());
}

TEST_F(StoreJourney, AnUnavailableStoreOrProductDoesNotBlockTheShop) {
    // The store file lists mygems1002 alone. The first round has no store at all; the second has
    // one that doesn't know mygems1001. In both, no purchase card may appear and the shop must
    // still close.
    files.write("Data/test-store.json", R"({"mygems1002": 1.99})");
    for (const std::string condition : {"unavailable", "working"}) {
        run("settext test-store-condition " + condition);
        visitRoom();
        openShop();
        select("mygems1001");
        EXPECT_FALSE(canTap("OnConfirm"));
        run("tap OnCancel; settle");
        EXPECT_THAT(screen::popups(), IsEmpty());
    }
    EXPECT_EQ(player().Gems(), 35);
}

TEST_F(StoreJourney, APurchaseThatFindsNoTileWaitsAcrossRestartsAndIsCreditedOnce) {
    visitRoom();
    const Balances before = balances();
    openShop();
    select("mygems1002");
    // Closes the shop under the open purchase card, so the confirmed purchase has no tile left to
    // credit it.
    engine::stage().find<GemShopView>()->Hide();
    run("settle; tap OnConfirm; settle");
    EXPECT_THAT(changeSince(before), IsEmpty());

    // The first visit credits the waiting 110 gems as the shop opens. The second shows the shop
    // alone and the same total, so nothing is credited again.
    for (int visit = 0; visit < 2; ++visit) {
        visitRoom();
        openShop();
        EXPECT_THAT(screen::popups(), ElementsAre(visit == 0 ? "PURCHASE_CONGRATS" : "GEM_SHOP"));
        EXPECT_EQ(changeSince(before), (Balances{{"gems", 110}}));
    }
}

TEST_F(StoreJourney, APendingOfferIsCreditedEvenAfterTheOfferHasEnded) {
    // Three purchases are waiting, and the unknown id must not stop the one after it: 250 gems
    // from the offer and 50 from mygems1001 make 300.
    run("settext test-store-pending mysale1001,nonsense,mygems1001");
    visitRoom();
    const Balances before = balances();
    openShop();
    EXPECT_EQ(changeSince(before), (Balances{{"gems", 300}, {"BRUSH", 2}, {"minutes", 120}}));
}

TEST_F(StoreJourney, QuittingAtTheCardOrRightAfterItNeverLosesOrDoublesAPurchase) {
    visitRoom();
    openShop();
    select("mygems1001");
    // Leaving with the card unanswered buys nothing, so the 35 gems stay.
    visitRoom();
    openShop();
    EXPECT_EQ(player().Gems(), 35);
    select("mygems1001");
    run("tap OnConfirm");
    // Leaves straight after confirming. Whether the gems come at once or with the next opening of
    // the shop, 35 + 50 = 85 must be reached exactly once.
    visitRoom();
    openShop();
    EXPECT_EQ(player().Gems(), 85);
}

}  // namespace
}  // namespace quillo
