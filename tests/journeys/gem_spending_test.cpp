/*
 * Checks that gems buy lives and boosters at the right price, and how the shops, the friends login
 * and the two meters behave around that. The tests drive the game with script lines and compare
 * balances from before and after a purchase, so a wrong price or a second charge shows up as an
 * unexpected change. Options and lives are set before the scene is entered.
 */
#include "core/popups/popup_kinds.h"
#include "engine/ui/label.h"
#include "online/social/facebook_manager.h"
#include "platform/social.h"
#include "rooms/meters/gem_meter_view.h"
#include "support/game/economy_test.h"
#include "support/platform/loopback_server.h"

namespace quillo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using GemSpendingJourney = EconomyTest;

// The refill gets cheaper the fewer lives are missing and brings the player to five: at 2 lives it
// costs 15 gems and adds 3. Each round starts with 100 gems, enough for the highest price of 25.
TEST_F(GemSpendingJourney, LivesArePricedByHowManyAreMissing) {
    for (const auto& [lives, price] : {std::pair{0, 25}, {1, 20}, {2, 15}, {3, 12}, {4, 10}}) {
        run("set Gem 100");
        setLives(lives);
        visitRoom();
        const Balances before = balances();
        run("tap OnLivesAddClick; settle");
        EXPECT_THAT(screen::texts(), Contains(std::to_string(price)));
        doubleTap("OnItemSelected");
        EXPECT_EQ(changeSince(before), (Balances{{"gems", -price}, {"lives", 5 - lives}}));
        EXPECT_THAT(screen::popups(), IsEmpty());
    }
    run("tap OnLivesAddClick; settle");
    EXPECT_THAT(screen::texts(), AllOf(Contains("Max"), Contains("Your lives are full!")));
    EXPECT_FALSE(canTap("OnItemSelected") || canTap("OnClickVideo"));
}

TEST_F(GemSpendingJourney, AfterALoginTheLifeShopAsksForLivesOrInvites) {
    LoopbackServer graph;
    graph.reply("/me", {.body = R"({"id": "7", "first_name": "Ann"})"});
    options.game.settings.graphUrl = graph.url();
    options.game.settings.facebookToken = "token";
    for (const int lives : {5, 2}) {
        setLives(lives);
        startShortLevel();
        open(PopupType::LIFE_SHOP);
        // The first login is dismissed and must leave the button usable, since the same script
        // taps it again and confirms.
        run("tap OnConnect; tap OnDismiss; tap OnConnect; tap OnConfirm; settle");
        EXPECT_FALSE(canTap("OnConnect"));
        EXPECT_EQ(canTap("OnInvite"), lives == 5);
        EXPECT_EQ(canTap("OnAskForLife"), lives < 5);
        quit();
    }
}

// Each case breaks the login in a different place: the status, the JSON, the missing id or the
// connection itself. All must end alike, with the message shown, both login states false and the
// connect button back.
TEST_F(GemSpendingJourney, ALoginThatTheFriendsServiceRefusesLeavesThePlayerLoggedOutAndSaysSo) {
    struct Case {
        const char* what;
        LoopbackServer::Reply reply;
        bool overTls;
    };
    const Case kCases[] = {
        {"a refused token", {.body = R"({"error": {"message": "Invalid OAuth access token"}})", .status = 401}, false},
        {"no JSON", {.body = R"({"id": "7", )"}, false},
        {"no id", {.body = R"({"first_name": "Ann"})"}, false},
        {"no TLS", {.body = R"({"id": "7", "first_name": "Ann"})"}, true},
    };
    for (const auto& [what, reply, overTls] : kCases) {
        LoopbackServer graph;
        graph.reply("/me", reply);
        const std::string url = graph.url();
        // Keeps the text from the first colon on, so only the scheme changes and the host and port
        // stay the same.
        options.game.settings.graphUrl = overTls ? "https" + url.substr(url.find(':')) : url;
        options.game.settings.facebookToken = "token";
        setLives(5);
        startShortLevel();
        open(PopupType::LIFE_SHOP);
        run("tap OnConnect; tap OnConfirm; settle");
        EXPECT_THAT(screen::texts(), Contains(HasSubstr("you are not logged in"))) << what;
        EXPECT_FALSE(canTap("OnInvite") || canTap("OnAskForLife")) << what;
        EXPECT_FALSE(FacebookManager::IsLoggedIn() || platform::social().isLoggedIn()) << what;
        run("tap Okay; settle");
        EXPECT_TRUE(canTap("OnConnect")) << what;
        EXPECT_FALSE(canTap("OnInvite")) << what;
        quit();
    }
    // The counts add up to the four cases, with the report about the missing id kept apart from
    // the other three.
    EXPECT_EQ(expectProblem("[FacebookManager]"), 3);
    EXPECT_EQ(expectProblem("without an id"), 1);
}

// A refill from zero lives costs 25 gems, so 24 is one too few and the gem shop opens above the
// life shop. Buying 50 gems makes 74, and the life shop left underneath then takes 25, leaving 49.
TEST_F(GemSpendingJourney, TooFewGemsLeadThroughTheGemShopAndBack) {
    run("set Gem 24");
    setLives(0);
    startShortLevel();
    open(PopupType::LIFE_SHOP);
    doubleTap("OnItemSelected");
    EXPECT_THAT(screen::popups(), ElementsAre("LIFE_SHOP", "GEM_SHOP"));
    EXPECT_EQ(player().Lives(), 0);

    run("tap $0.99; tap OnConfirm; settle; tap Okay; wait 2.1");
    EXPECT_THAT(screen::texts(), Contains("74"));
    run("tap OnItemSelected; settle");
    EXPECT_EQ(std::pair(player().Gems(), player().Lives()), std::pair(49, 5));
}

TEST_F(GemSpendingJourney, EachHandBoosterIsBoughtFromItsEmptyButton) {
    // The 295 gems are exactly 50 + 95 + 150, so the last purchase must succeed with no gem to
    // spare.
    run("set Gem 295; set BoosterAdded_HUMMER 1; set BoosterAdded_BRUSH 1; set BoosterAdded_BOWL 1");
    startShortLevel();
    for (const auto& [name, price] : {std::pair{"HUMMER", 50}, {"BRUSH", 95}, {"BOWL", 150}}) {
        const Balances before = balances();
        run(std::string("tap ") + name + "; settle");
        EXPECT_THAT(screen::texts(), Contains("x 3"));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        doubleTap("OnItemSelected");
        EXPECT_EQ(changeSince(before), (Balances{{"gems", -price}, {name, 3}}));
        run(std::string("tap ") + name + "; settle");  // puts it down again
    }
}

TEST_F(GemSpendingJourney, EachPreLevelBoosterIsBoughtAndChosenBeforeALevelOrAReplay) {
    const struct {
        const char* button;
        BoosterType type;
        int amount;
        int price;
    } kOffers[] = {{"'Extra Moves'", BoosterType::PRE_LEVEL_EXTRA_MOVES, 3, 70},
                   {"Rockets", BoosterType::PRE_LEVEL_STRIPE_BOMBS, 3, 60},
                   {"'Super Colors'", BoosterType::PRE_LEVEL_SUPER_COLORS, 1, 65}};
    // The first pass buys from the room's popup, the second from the replay popup in a level. Both
    // start with 195 gems, which is 70 + 60 + 65, and no boosters.
    for (const bool replay : {false, true}) {
        quit();
        run("set Gem 195");
        for (const auto& offer : kOffers) {
            const std::string name(toString(offer.type));
            run("set Booster" + name + " 0; set BoosterAdded_" + name + " 1");
        }
        replay ? startShortLevel() : visitRoom(kLevel);
        closePopups();
        open(replay ? PopupType::LEVEL_DETAIL_MATCH : PopupType::LEVEL_DETAIL);
        for (const auto& [button, type, amount, price] : kOffers) {
            const Balances before = balances();
            run(std::string("tap ") + button + "; settle");
            doubleTap("OnItemSelected");
            EXPECT_EQ(changeSince(before), (Balances{{"gems", -price}, {std::string(toString(type)), amount}}));
            // Buying must also select the booster for the coming level, not just add it to the
            // stock.
            EXPECT_TRUE(player().GetPreLevelBoosterList().contains(type));
        }
    }
}

TEST_F(GemSpendingJourney, TheThreeAmountShopSellsOnlyWhatThePlayerCanAfford) {
    // One gem short of the 215 offer, so that tap leads to the gem shop and takes nothing, while
    // the 115 offer can still be bought.
    run("set Gem 214");
    startShortLevel();
    const Balances before = balances();
    open(PopupType::BOOSTER_SHOP, {.booster = BoosterType::BRUSH});
    run("tap 215; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("BOOSTER_SHOP", "GEM_SHOP"));
    run("tap OnCancel; settle; tap 115; settle");
    EXPECT_EQ(changeSince(before), (Balances{{"gems", -115}, {"BRUSH", 5}}));
}

TEST_F(GemSpendingJourney, ABoosterShopSellsTheKindItWasOpenedForThoughAnotherShopOpenedSince) {
    run("set Gem 500");
    startShortLevel();
    const Balances before = balances();
    // The second shop opens above the first with another booster. Once it is closed, the first
    // must still sell Extra Moves and not the BOWL named last.
    open(PopupType::PRE_BOOSTER_SHOP, {.booster = BoosterType::PRE_LEVEL_EXTRA_MOVES});
    open(PopupType::NEW_BOOSTER_SHOP, {.booster = BoosterType::BOWL});
    run("tap OnCancel; settle; tap Buy; settle");
    EXPECT_EQ(changeSince(before), (Balances{{"gems", -70}, {"PRE_LEVEL_EXTRA_MOVES", 3}}));
}

TEST_F(GemSpendingJourney, TheGemMeterCountsARiseUpUnlessADropOvertakesIt) {
    startShortLevel();
    GemMeterView& meter = *engine::stage().find<GemMeterView>();
    meter.SetVisible(true);
    const auto shown = [&] { return std::stoi(meter.node().getInChildren<engine::Label>()->text()); };

    // A rise is held back until ExecutePendingAnimationIfAny and then counted over about two
    // seconds: still 35 before the call, about 85 a second after it, 135 at the end.
    player().SetGems(135);
    run("wait 1");
    EXPECT_EQ(shown(), 35);
    meter.ExecutePendingAnimationIfAny();
    run("wait 1");
    EXPECT_NEAR(shown(), 85, 2);
    run("wait 1.1");
    EXPECT_EQ(shown(), 135);

    // The drop to 450 comes once while the rise to 500 is pending and once while it is being
    // counted. Either way the meter must end on the current value.
    for (const bool dropWhileCounting : {false, true}) {
        player().SetGems(500);
        if (dropWhileCounting) meter.ExecutePendingAnimationIfAny();
        player().SetGems(450);
        meter.ExecutePendingAnimationIfAny();
        run("wait 2.1");
        EXPECT_EQ(shown(), 450);
    }
}

TEST_F(GemSpendingJourney, TheLifeMeterCountsDownAndRefills) {
    visitRoom();
    // Four of five lives go, and the next is due in half an hour. After 1790 seconds about ten are
    // left, so the 12 second wait brings the second life.
    for (int i = 0; i < 4; ++i) player().DecreaseLife();
    EXPECT_THAT(screen::texts(), Contains("30:01"));
    run("clock 1790; wait 1.1");
    EXPECT_THAT(screen::texts(), Contains(testing::AnyOf("00:09", "00:10")));
    run("wait 12");
    EXPECT_EQ(player().Lives(), 2);
    run("clock 1800; wait 1.1");
    EXPECT_EQ(player().Lives(), 3);
    // Setting the clock back two and a half hours must neither take a life nor add one.
    run("clock -9000; wait 2");
    EXPECT_EQ(player().Lives(), 3);

    player().AddLife(2);
    run("clock 90000; wait 2");
    EXPECT_THAT(screen::texts(), Not(Contains(testing::MatchesRegex("[0-9]+:[0-9]+"))));
    EXPECT_EQ(player().Lives(), 5);
}

}  // namespace
}  // namespace quillo
