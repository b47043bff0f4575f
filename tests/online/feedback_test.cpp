/*
 * Checks that the rating popup pays its reward once whatever interrupts it, and that the contact
 * form posts a message exactly or keeps it when sending fails. The reward comes some time after
 * the tap, so tests compare the player's coins and gems with kUnpaid just after it and with kPaid
 * once they have waited, closed the popup or restarted the game. Taps, typing and waits are
 * scripted through run().
 */
#include <algorithm>

#include "core/popups/popup_kinds.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "online/feedback/rate_us_view.h"
#include "online/online_test.h"
#include "platform/review.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FeedbackTest : public OnlineTest {
protected:
    PopupView& open(PopupType type) {
        PopupView* popup = bound<PopupCommand>().Open(type);
        run("settle");
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        return *popup;
    }

    // The cast to a reference throws if another kind of popup opened, so a wrong one cannot go
    // unnoticed.
    RateUsView& openRating() { return dynamic_cast<RateUsView&>(open(PopupType::RATE_US)); }
    std::pair<int, int> coinsAndGems() { return {player().Coins(), player().Gems()}; }
    /// What the room's counters show.
    static std::pair<int, int> shownCoinsAndGems() {
        // The lookups are unchecked, so the room must be on the stage. std::stoi stops at the
        // first character that is not a digit, which means the label must show a plain number.
        const auto shown = [](const char* counter) {
            return std::stoi(engine::stage().root().findBelow(counter)->find("Amount")->get<engine::Label>()->text());
        };
        return {shown("Coins"), shown("Gems")};
    }

    // What the player starts with; the reward is the difference to kPaid, 500 coins and 200 gems.
    static constexpr std::pair kUnpaid{1000, 50};
    static constexpr std::pair kPaid{1500, 250};
};

TEST_F(FeedbackTest, PaysForARatingOnceHoweverOftenItIsTapped) {
    RateUsView& popup = openRating();
    run("tap OnRateUs");
    // Called directly, this reaches the handler even if the button no longer takes taps. With the
    // tap after the card is dismissed it makes three tries, which must lead to one request and one
    // payment.
    popup.OnRateUs();
    run("tap OnDismiss; tap OnRateUs");
    EXPECT_TRUE(player().HasRateUsShowed());
    EXPECT_EQ(coinsAndGems(), kUnpaid);
    EXPECT_THAT(takeRequests(), ElementsAre(HasSubstr("&handle=Rate")));

    run("wait 1");
    EXPECT_EQ(coinsAndGems(), kPaid);
    run("tap Okay; settle; wait 0.5");
    EXPECT_EQ(coinsAndGems(), kPaid);
    EXPECT_EQ(shownCoinsAndGems(), kPaid);
}

TEST_F(FeedbackTest, PaysForARatingWhenThePopupClosesEarly) {
    openRating();
    // The popup closes before the reward is due. The long wait afterwards would also reveal a
    // second payment.
    run("tap OnRateUs; tap OnDismiss; tap 'Not now'; wait 2");
    EXPECT_EQ(coinsAndGems(), kPaid);
}

TEST_F(FeedbackTest, PaysForARatingWhenTheGameIsQuitEarly) {
    openRating();
    run("tap OnRateUs");
    // No wait comes between the tap and the quit, so the reward must already be secured by the
    // time the room starts again.
    quit();
    run("start room; settle");
    EXPECT_EQ(coinsAndGems(), kPaid);
}

TEST_F(FeedbackTest, PaysForARatingWhateverTheStoreDoesWithTheReview) {
    const struct {
        const char* condition;
        bool showsCard;
        const char* logged;
    } kCases[] = {
        {"", true, "OpenAndroidReview End!"},
        {"failing", false, "requestFlowOperation Error:2"},
        {"unavailable", false, "requestFlowOperation Error:1"},
    };
    for (const auto& [condition, showsCard, line] : kCases) {
        SCOPED_TRACE(condition);
        platform::prefs().setString(platform::Review::kConditionKey, condition);
        // The cases share one player, so the amounts go back to kUnpaid before each.
        player().SetCoins(1000);
        player().SetGems(50);
        openRating();
        run("tap OnRateUs; wait 0.1");
        EXPECT_EQ(std::ranges::count(screen::texts(), "Test review"), showsCard ? 1 : 0);
        if (showsCard) {
            // The closing line is logged only after the card has gone, so it must still be absent
            // here.
            EXPECT_FALSE(logged.contains(line));
            run("tap Close");
        }
        run("wait 1");
        EXPECT_TRUE(logged.contains(line));
        EXPECT_EQ(coinsAndGems(), kPaid);
        closePopups();
    }
    EXPECT_EQ(expectProblem("requestFlowOperation Error:"), 2);
}

TEST_F(FeedbackTest, ChangesNothingWhenTheRatingIsPutOff) {
    openRating();
    run("tap 'Not now'; wait 2");
    EXPECT_EQ(coinsAndGems(), kUnpaid);
    EXPECT_FALSE(player().HasRateUsShowed());
    EXPECT_THAT(takeRequests(), IsEmpty());

    std::array<int, 3> picks{};
    // Weights 1, 0 and 3 should pick index 0 in a quarter of 400 draws, about 100; a margin of 35
    // is some four standard deviations. A weight of zero is never picked, and at() throws on an
    // index outside the array.
    for (int i = 0; i < 400; ++i) ++picks.at(RateUsView::ProbabilityRandomRumber(std::array{1, 0, 3}));
    EXPECT_NEAR(picks[0], 100, 35);
    EXPECT_EQ(picks[1], 0);
}

TEST_F(FeedbackTest, PostsAMessageByteForByte) {
    server.reply("/message.php", {"thanks"});
    player().SetBoosterAsset(BoosterType::PRE_LEVEL_EXTRA_MOVES, 1);
    player().SetBoosterAsset(BoosterType::HUMMER, 2);
    player().SetBoosterAsset(BoosterType::BRUSH, 3);
    player().SetBoosterAsset(BoosterType::BOWL, 4);
    open(PopupType::CONTACT_US);
    // The text holds characters that have a meaning in a form body, plus one that takes two bytes
    // in UTF-8: "é" is sent as %c3%a9, and a space as %20 rather than "+".
    run("tap Message; type 'a&b=c+ é'");
    // Set just before sending, because the saved time in the message and in the preferences comes
    // from this clock.
    driver().clock.set(platform::Instant(std::chrono::seconds(1709647389)));
    run("tap Send; settle");

    const auto request = server.requests().at(0);
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded;charset=utf-8");
    EXPECT_EQ(request.header("paramaters"), "no-cache");
    EXPECT_THAT(
        takeRequests(),
        ElementsAre("POST /message.php?type=home&info=Room=1&level=1&GEMS=50&COINS=1000&PRE_EXTRA_MOVE=1"
                    "&BOOSTER_HUMMER=2&BOOSTER_BRUSH=3&BOOSTER_SUPER_COLOR=4&SAVED_TIME=2024-03-05%2014%3a03%3a09"
                    " txt=a%26b%3dc%2b%20%c3%a9"));
    EXPECT_EQ(platform::prefs().getString("DataLastSavedTime"), "2024-03-05 14:03:09");
    EXPECT_THAT(screen::popups(), IsEmpty());
}

TEST_F(FeedbackTest, KeepsAMessageThatWasNotSent) {
    const auto& input = *open(PopupType::CONTACT_US).node().getInChildren<engine::TextInput>();
    run("tap Message; type hello");
    // The held reply never arrives, so a short timeout makes that case fail quickly.
    platform::http().limitTimeouts(0.2f);
    // A redirect counts as a failure just like a server error or a timeout. After each one the
    // form stays open with its text, so the next round can send again without typing.
    const LoopbackServer::Reply kFailures[] = {
        {.status = 500}, {.status = 302}, {.body = "slow", .delivery = LoopbackServer::Delivery::Held}};
    for (const auto& failure : kFailures) {
        server.reply("/message.php", failure);
        run("tap Send; settle");
        ASSERT_THAT(screen::popups(), ElementsAre("CONTACT_US"));
        EXPECT_THAT(screen::texts(), Contains(HasSubstr("not sent")));
        EXPECT_EQ(input.text(), "hello");
    }
    EXPECT_EQ(expectProblem("not sent"), std::ssize(kFailures));
}

}  // namespace
}  // namespace quillo
