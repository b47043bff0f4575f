/*
 * Plays the decorating of a room through taps and stored values, and checks what is offered, paid,
 * shown and saved. A test usually enters with a number of purchases already made, buys through the
 * marker and the price tag, then picks a variant in the browser and confirms it with OK. Coming
 * back to the room shows what was really stored rather than what was merely on the screen. The
 * star item stands apart from the list of purchases and follows rules of its own. The last two
 * tests check plain calculations without a scene.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rooms/decor/quillo_progress_star_flight.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/decor/quillo_stuff_browser.h"
#include "rooms/decor/quillo_stuff_price_label.h"
#include "support/game/room_scene_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Mode = QuilloRoomRoot::Mode;

// Points of room 1.
constexpr Vec2 kOnSofa{-250, -40};
constexpr Vec2 kOnWall{-700, 520};

/// The names of the pictures and texts drawn at and below a node.
void collectShown(const engine::Node& node, std::vector<std::string>& names) {
    // An inactive node hides all that is below it, so the walk stops here. A node is listed ahead
    // of its children, which gives the order the price tag test compares.
    if (!node.activeSelf()) return;
    if (node.get<engine::Image>() || node.get<engine::Label>()) names.push_back(node.name);
    for (const engine::Node* child : node.children()) collectShown(*child, names);
}

// Orders count from 1 while the list counts from 0, so nth(1) is the first entry, and an order
// outside the list throws from at(). The star item is not in stuffList: kItems counts the listed
// items alone, and star() reads its name separately.
class Decoration : public RoomSceneTest {
protected:
    /// Room 1 by purchase order, from 1.
    static RoomStuff nth(int order) { return root().CurrentRoom()->stuffList.at(static_cast<std::size_t>(order - 1)); }
    static constexpr int kItems = 12;
    static constexpr int kStarOrder = 9;
    static std::string star() { return root().CurrentRoom()->starStuff.name; }
};

TEST_F(Decoration, OffersTheFirstThreeItemsWhoseRequirementsAreMet) {
    // The third item now needs the second, the fourth needs one that does not exist, and the array
    // is reversed. The expected offer of 2, 4 and 5 shows that an unknown requirement does not
    // block an item, and that the order of the file does not matter.
    editRoom("1", [](engine::Json& room) {
        room["stuffList"][2]["requiredStuff"] = room["stuffList"][1]["name"];
        room["stuffList"][3]["requiredStuff"] = "No such item";
        std::reverse(room["stuffList"].begin(), room["stuffList"].end());
    });
    visit(1);
    EXPECT_THAT(offered(), ElementsAre(nth(2).name, nth(4).name, nth(5).name));

    buy(nth(2).name);
    // While the browser waits for OK nothing else is on offer. After it the third item appears, as
    // the second is now owned.
    EXPECT_THAT(offered(), IsEmpty());
    run("tap OnOK");
    EXPECT_THAT(offered(), ElementsAre(nth(3).name, nth(4).name, nth(5).name));
}

TEST_F(Decoration, APurchaseIsPaidAndStoredBeforeTheCoinLands) {
    visit(1);
    tapMarker("Sofa");
    EXPECT_EQ(textOf("Price"), std::to_string(item("Sofa").GetPrice()));
    run("tap 'Price Tag'; wait 0.5");
    // Half a second after the tap, the amount shown is already reduced and no button can be
    // pressed.
    const int left = 5000 - item("Sofa").GetPrice();
    EXPECT_EQ(textOf("Coins/Amount"), std::to_string(left));
    EXPECT_THAT(screen::buttons(), IsEmpty());

    comeBack();
    EXPECT_EQ(player().Coins(), left);
    // The room was entered with one purchase, and the sofa makes two. It stands in its first
    // variant although no variant was confirmed.
    EXPECT_EQ(stored("room-purchased-items-count-1"), 2);
    EXPECT_EQ(look("Sofa"), "Stuff-1");
}

TEST_F(Decoration, ThePriceTagShowsAPriceInItsCurrencyAndNothingForNone) {
    struct Case {
        int price;
        bool inCoupons;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {120, false, {"Price Coin", "Price"}},
        {120, true, {"Price Coupon", "Price"}},
        {0, false, {}},
        {0, true, {}},
    };
    visit(1);
    tapMarker("Sofa");
    auto& tag = *engine::stage().find<QuilloStuffPriceLabel>();
    const engine::Node& button = *tag.node().findBelow("Buy");
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} in coupons: {}", c.price, c.inCoupons));
        tag.UpdateStuffPrice(c.price, c.inCoupons);
        std::vector<std::string> shown;
        // The walk starts at the button's children, so a picture on the button itself does not
        // count as part of the price.
        for (const engine::Node* child : button.children()) collectShown(*child, shown);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(Decoration, OnlyOkKeepsTheVariantBeingTried) {
    visit(3);
    tapRoom(kOnSofa);
    run("tap OnThirdItemClick");
    EXPECT_EQ(look("Sofa"), "Stuff-3");
    EXPECT_EQ(engine::stage().findNode("Chosen")->parent()->name, "Variant 3");
    // A tap on the browser's own edge must neither close it nor reach the room behind it.
    tapRoom({-560, -530});  // the browser's rim
    EXPECT_TRUE(root().ModeIs(Mode::STUFF_BROWSER));

    tapRoom(kOnWall);
    EXPECT_TRUE(root().ModeIs(Mode::GENERAL));
    // Leaving by a tap in the room drops the third variant that was being tried and brings the
    // first one back.
    EXPECT_EQ(look("Sofa"), "Stuff-1");

    tapRoom(kOnSofa);
    run("tap OnSecondItemClick; tap OnOK");
    comeBack();
    EXPECT_EQ(look("Sofa"), "Stuff-2");
    // Changing the look of an item that is already owned costs nothing.
    EXPECT_EQ(player().Coins(), 5000);
}

TEST_F(Decoration, EachPressCountsOnceAndGoesToTheFrontmostItem) {
    visit(5);
    for (int press = 0; press < 6; ++press) {
        tapRoom(kOnSofa);
        // The pause grows from 0 to 5 frames, so presses are tried close together and further
        // apart. Presses 0, 2 and 4 open the browser and 1, 3 and 5 close it; one counted twice
        // would break the alternation.
        driver().frames(press);
        EXPECT_EQ(shows("Browser"), press % 2 == 0) << press;
    }
    tapRoom(kOnSofa);
    run("tap OnSecondItemClick");
    EXPECT_EQ(look("Sofa"), "Stuff-2");
    // The wall keeps its look, so the press on the sofa did not pass through to it.
    EXPECT_EQ(look("Wall"), "Stuff-1");
}

TEST_F(Decoration, TooFewCoinsBringTheHintAndBuyNothing) {
    visit(1, "set CoinAmount 10");
    buy("Sofa");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("Not enough coins")));
    EXPECT_EQ(player().Coins(), 10);
    EXPECT_EQ(look("Sofa"), "Initial");

    run("wait 0.6; tap OnButtonCloseClick");
    EXPECT_TRUE(root().ModeIs(Mode::PRICE_LIST));
    // Closing the hint left the price tag open, so it can be pressed again without going through
    // the marker. This time OK leads on to the next level.
    run("tap 'Price Tag'; wait 0.6; tap OnButtonOkClick; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL"));
}

TEST_F(Decoration, ABonusRoomSellsForCouponsAndLeadsBackToTheMainRoom) {
    visit(1);
    player().SetBeanAmount(0);
    root().LoadRoom("br1", false);
    run("settle");
    buy(nth(1).name);
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("Not enough coupons")));
    run("wait 0.6; tap OnButtonCloseClick");

    const RoomInventoryRef room = root().CurrentRoom();
    for (const RoomStuff& stuff : room->stuffList) {
        // Every listed item but the first gets a stored variant, so buying the first one completes
        // the room.
        if (stuff.purchaseOrder > 1) RoomProgress::SetPlayerStuffVariant("br1", stuff.name, 0);
    }
    root().OpenPlayerStuff();
    // Seven more than the price shows that exactly the price is taken, in coupons and not in
    // coins.
    player().SetBeanAmount(nth(1).price + 7);
    const int gems = player().Gems();
    run("tap 'Price Tag'; settle; tap OnOK; settle; tap OnOK; settle");
    EXPECT_EQ(player().BeanAmount(), 7);
    EXPECT_EQ(player().Coins(), 5000);
    // The bonus room's reward is read through the reference taken earlier, because the current
    // room is room 1 again by now.
    EXPECT_EQ(player().Gems(), gems + room->reward.gemAmount);
    // Completing a bonus room must not move the count of completed main rooms.
    EXPECT_EQ(player().GetLastCompleteRoom(), 0);
    EXPECT_EQ(root().CurrentRoom()->name, "1");
    EXPECT_THAT(screen::popups(), IsEmpty());
}

TEST_F(Decoration, TheStarFliesToItsItemOnePurchaseAfterItsPlaceOnTheRing) {
    visit(kStarOrder);
    // With nine purchases the star item is still held back. The tenth sends the star off, and the
    // item is on offer once the star has landed.
    EXPECT_THAT(offered(), Not(Contains(star())));
    buy(offered().front());
    run("tap OnOK; wait 1");
    EXPECT_TRUE(shows("Flying Star"));
    EXPECT_THAT(screen::buttons(), IsEmpty());

    run("settle");
    const engine::Node& flier = *engine::stage().root().findBelow("Flying Star");
    EXPECT_LT(engine::distance(flier.worldPosition(), item(star()).GetSelectorPosition()), 0.01f);
    EXPECT_THAT(offered(), Contains(star()));
    const int coins = player().Coins();
    buy(star());
    EXPECT_EQ(look(star()), "Stuff-1");
    // The star item is free, so the coins stay as they were.
    EXPECT_EQ(player().Coins(), coins);
}

TEST_F(Decoration, APricedStarItemDoesNotCompleteTheRoom) {
    editRoom("1", [](engine::Json& room) { room["starStuff"]["price"] = 40; });
    visit(kItems - 1);
    buy(star());
    run("tap OnOK; settle");
    EXPECT_EQ(player().Coins(), 4960);
    EXPECT_THAT(screen::popups(), IsEmpty());
    comeBack();
    // Eleven of the twelve listed items plus the star item do not make a complete room. The
    // twelfth is still for sale, and 5000 less 40 leaves 4960 coins.
    EXPECT_THAT(offered(), ElementsAre(nth(kItems).name));
}

TEST_F(Decoration, TheRewardIsOfferedUntilItIsClaimedAndPaidOnce) {
    // The whole reward is replaced, so the amounts not named here are absent and must not show up
    // as "+0".
    editRoom("1", [](engine::Json& room) { room["reward"] = {{"brushAmount", 2}, {"BOWLAmount", 3}}; });
    visit(kItems - 1);
    const int bowls = player().GetBoosterAsset(BoosterType::BOWL);
    buy(nth(kItems).name);
    // Leaving the browser by another button completes the room too.
    run("tap ShowRoomList; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("DRAVIK_ROOM_COMPLETE"));
    EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"+2", "+3"}));
    EXPECT_THAT(screen::texts(), Not(Contains("+0")));
    // The room counts as completed before the reward is claimed, so the claim has to be remembered
    // separately.
    EXPECT_EQ(stored("last-complete-room"), 1);

    comeBack();
    run("tap OnOK; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("ROOM_LIST"));
    // The reward was already claimed by OK after coming back. A second claim must add nothing,
    // which leaves the bowls at 3 more than before.
    root().ClaimRoomReward();
    comeBack();
    EXPECT_THAT(screen::popups(), IsEmpty());
    EXPECT_EQ(player().GetBoosterAsset(BoosterType::BOWL), bowls + 3);
}

TEST_F(Decoration, ARoomCompletedElsewhereIsFurnishedButPaysNothing) {
    visit(0, "set last-complete-room 1");
    // The completion stored for room 1 outweighs the purchase count of 0: the listed items count
    // as owned, and the star item alone is left to take.
    EXPECT_THAT(offered(), ElementsAre(star()));
    EXPECT_THAT(screen::popups(), IsEmpty());
}

TEST_F(Decoration, StoredNumbersOutOfRangeAreHarmless) {
    // A negative count acts like no purchases, so the floor alone is offered. Variants 5 and -7
    // fall back to the first one, and room state 9 reads as UNKNOWN.
    visit(-4,
          "set LastPlayedLevelNumber 1; set Room-Tutorial-Step -3; set Room-Bonus-Stuff-Tutorial-Step 99;"
          "set room-1-item-Sofa-variant 5; set room-1-item-Wall-variant -7; set PlayerRoom -2;"
          "set MaxUnlockedRoom -2147483648; set room-state-1 9");
    EXPECT_EQ(look("Sofa"), "Stuff-1");
    EXPECT_EQ(look("Wall"), "Stuff-1");
    EXPECT_EQ(RoomProgress::GetRoomState("1"), RoomState::UNKNOWN);
    EXPECT_THAT(offered(), ElementsAre("Floor"));

    // Room 99 is brought down to 34. The purchase count is the largest 32-bit integer, which would
    // overflow if one were added to it.
    comeBack("set PlayerRoom 99; set room-purchased-items-count-34 2147483647");
    EXPECT_EQ(root().CurrentRoom()->name, "34");
    EXPECT_THAT(screen::popups(), ElementsAre("DRAVIK_ROOM_COMPLETE"));
}

TEST_F(Decoration, TheCoffeeTableBringsTheRatingPrompt) {
    run("set LastPlayedLevelNumber 3; set room-purchased-items-count-1 5; start room; settle");
    buy("Rug");
    run("tap OnOK; settle");
    EXPECT_THAT(screen::popups(), IsEmpty());
    // The rug, bought just before under the same conditions, brought no prompt, so it is this item
    // that triggers it.
    buy("Tabler");
    run("tap OnOK; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("RATE_US"));
}

TEST_F(Decoration, OnlyFurnitureHopsWhenItAppears) {
    files.write("prefab/hops.json", R"({"children": [
        {"name": "Floor", "extends": "prefab/hop"}, {"name": "FLOOR", "extends": "prefab/hop"},
        {"name": "staircase", "extends": "prefab/hop"}, {"name": "Lamp", "extends": "prefab/hop"}]})");
    // The variant starts inactive and holds an Image child, the node on which the hop is looked
    // for below.
    files.write("prefab/hop.json", R"({"QuilloRoomStuffView": {}, "children": [
        {"name": "Stuff-1", "active": false, "children": [{"name": "Image"}]}]})");
    visit(1);
    const engine::Node& items = engine::instantiate("prefab/hops", engine::stage().findNode("Room"));
    // "Floor" stays still while "FLOOR" hops, so names are compared with regard to case.
    const std::pair<const char*, bool> kCases[] = {
        {"Floor", false}, {"FLOOR", true}, {"staircase", false}, {"Lamp", true}};
    for (const auto& [name, hops] : kCases) {
        items.find(name)->get<QuilloRoomStuffView>()->Initialize({}, 0, true);
        EXPECT_EQ(tween::isTweening(*items.find(std::string(name) + "/Stuff-1/Image")), hops) << name;
    }
}

TEST_F(Decoration, OutsideTheFirstRoomTheRatingPromptComesWithEveryFifthItemFromRoomTwoOn) {
    struct Case {
        int storedRoom;
        int order;
        bool prompts;
    };
    // Both orders are multiples of five, so the stored room has to make the difference.
    const Case kCases[] = {{0, 5, false}, {2, 10, true}};
    for (const auto& [storedRoom, order, prompts] : kCases) {
        // PlayerRoom is set after the room has started. The purchase is thus made among room 1's
        // items while the stored room says 0 or 2.
        run(
            fmt::format("set LastPlayedLevelNumber 3; set CoinAmount 5000; set Room-Bonus-Stuff-Tutorial-Step 2;"
                        "set room-purchased-items-count-1 {}; start room; settle; set PlayerRoom {}",
                        order - 1, storedRoom));
        buy(nth(order).name);
        run("tap OnOK; settle");
        EXPECT_EQ(screen::popups() == Names{"RATE_US"}, prompts) << "room " << storedRoom;
        // The next case needs a fresh start, without the popup and purchases of this one.
        quit();
    }
}

TEST(StuffBrowser, FitsAPreviewIntoItsSlot) {
    // The slot is 138 wide and high. A width of 276 is halved, and the height with it. A narrower
    // picture is expected to be widened to 138 at its own height, as 100 x 50 becomes 138 x 50; if
    // it is then too high, both sides shrink, so 100 x 300 ends 138 * 138 / 300 = 63.48 wide.
    const std::pair<Vec2, Vec2> kCases[] = {
        {{276, 100}, {138, 50}}, {{100, 300}, {63.48f, 138}}, {{100, 50}, {138, 50}}};
    for (const auto& [size, fitted] : kCases) {
        EXPECT_LT(engine::distance(QuilloStuffBrowser::FitPreview(size), fitted), 0.01f) << size.x << " x " << size.y;
    }
}

TEST(StarFlight, FollowsOnlyTheWholeCurvesOfItsGuideLine) {
    // A curve takes four points and shares its last with the next one, so seven points make two
    // curves and 40 samples. With five points the fifth is left over: one curve remains, with 20
    // samples that end exactly on the fourth point.
    const std::vector<Vec2> line{{0, 0}, {1, 2}, {2, 2}, {3, 0}, {4, -2}, {5, -2}, {6, 1}};
    const auto whole = QuilloProgressStarFlight::SamplePath(line);
    const auto cut = QuilloProgressStarFlight::SamplePath(std::span(line).first(5));
    EXPECT_EQ(std::pair(whole.size(), whole.back()), std::pair(std::size_t{40}, line[6]));
    EXPECT_EQ(std::pair(cut.size(), cut.back()), std::pair(std::size_t{20}, line[3]));
}

}  // namespace
}  // namespace quillo
