/*
 * Checks rewards that depend on the clock: the daily sign-in, the 72-hour offer and the free hour
 * of lives. Clock commands move the time by seconds, forwards or back, and the next visit to the
 * room makes the game act on it. The sign-in tests collect through claim, while most offer tests
 * enter through visit, which keeps the other rewards from opening first.
 */
#include "support/game/economy_test.h"
#include "support/platform/time_zone.h"

namespace quillo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

constexpr const char* kNextDay = "clock 86400";

class SignInJourney : public EconomyTest {
protected:
    static constexpr int kFirstLevel = 10;

    // Claims the day's reward and returns only what the claim added, as the balances are read
    // after the room is entered. The sign-in popup must be due on that visit. One way waits out
    // the advert, the other taps twice to show that a day pays once.
    Balances claim(bool withAdvert) {
        visitRoom(kFirstLevel);
        const Balances before = balances();
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        if (withAdvert) {
            run("tap OnClickVideo; wait 5.2; settle");
        } else {
            doubleTap("OnClickGetReward");
        }
        EXPECT_THAT(screen::popups(), ElementsAre("PURCHASE_CONGRATS"));
        return changeSince(before);
    }
};

TEST_F(SignInJourney, APlainWeekIsFollowedByADoubledOne) {
    // The second week is claimed through the advert and pays double, except for the third day,
    // which stays at 60 minutes.
    for (const int times : {1, 2}) {
        const Balances kWeek[] = {
            {{"PRE_LEVEL_STRIPE_BOMBS", times}},
            {{"PRE_LEVEL_SUPER_COLORS", times}},
            {{"minutes", 60}},
            {{"coins", 500 * times}},
            {{"BRUSH", times}},
            {{"BOWL", times}},
            {{"PRE_LEVEL_STRIPE_BOMBS", 2 * times}, {"PRE_LEVEL_SUPER_COLORS", 2 * times}, {"gems", 50 * times}},
        };
        for (const Balances& reward : kWeek) {
            EXPECT_EQ(claim(times == 2), reward);
            run(kNextDay);
        }
    }
    EXPECT_EQ(Player::GetSPStatus(), 1);
}

// The HUD's button brings back a sign-in popup that was closed, for as long as the visit's check would open it.
TEST_F(SignInJourney, AClosedSignInComesBackFromItsButtonUntilTheDayIsClaimed) {
    visitRoom(kFirstLevel - 1);
    EXPECT_FALSE(canTap("OnDailyBonusDay")) << "no bonus below level ten";

    visitRoom(kFirstLevel);
    run("tap OnCancel; settle");
    ASSERT_THAT(screen::popups(), IsEmpty());
    run("tap OnDailyBonusDay; settle");
    EXPECT_THAT(screen::popups(), ElementsAre("DAILY_BONUS_DAY"));
    run("tap OnClickGetReward; settle; tap OnCancel; settle");
    EXPECT_THAT(screen::popups(), IsEmpty());
    EXPECT_FALSE(canTap("OnDailyBonusDay")) << "claimed today";
    visitRoom(kFirstLevel);
    EXPECT_FALSE(canTap("OnDailyBonusDay")) << "still today";

    run(kNextDay);
    visitRoom(kFirstLevel);
    run("tap OnCancel; settle");
    EXPECT_TRUE(canTap("OnDailyBonusDay")) << "a new day";
}

TEST_F(SignInJourney, ADayPaysOnceAndAGapEitherWayBreaksTheStreak) {
    const Balances kFirstDay{{"PRE_LEVEL_STRIPE_BOMBS", 1}};
    claim(false);
    visitRoom(kFirstLevel);
    EXPECT_THAT(screen::popups(), IsEmpty());
    // Each round first moves on one day, which pays something other than the first day's reward.
    // Then a jump of two days, or of one day back, starts the week again.
    for (const char* gap : {"clock 172800", "clock -86400"}) {
        run(kNextDay);
        EXPECT_NE(claim(false), kFirstDay);
        run(gap);
        EXPECT_EQ(claim(false), kFirstDay);
    }
}

class OfferJourney : public EconomyTest {
protected:
    /// With the day's sign-in and the free hour out of the way.
    void visit(int level = 19) {
        // Puts the end of the free hour 9999 hours before the default start, so that it counts as
        // long over.
        run("settext infinite-life-expired " +
            platform::encodeDate(platform::VirtualClock::kDefaultStart - std::chrono::hours(9999)));
        // Written on each visit, since the tests move the clock and a new day's sign-in would
        // otherwise be due.
        platform::prefs().setInt("LastSignInTimes", TimerUtils::GetCurrentTimeStamp());
        visitRoom(level);
    }
};

TEST_F(OfferJourney, TheOfferOpensOnceAtLevel19AndEndsAfter72Hours) {
    // Level 18 neither shows the tag nor stores an end time, so the offer's time starts only at
    // level 19.
    visit(18);
    EXPECT_FALSE(canTap("ClickTag") || platform::prefs().hasKey("sp-one-expired"));
    visit();
    EXPECT_THAT(screen::popups(), ElementsAre("SP_ONE_POPUP"));
    EXPECT_THAT(screen::texts(), AllOf(Contains("72h"), Contains(MatchesRegex("72h 00m 5.s"))));
    EXPECT_THAT(screen::flawedTexts(), IsEmpty());

    // 72 hours are 259200 seconds, so this stops ten short, and the 15 seconds of waiting below
    // reach the end. The countdown must not go on below zero there.
    run("clock 259190");
    visit();
    EXPECT_THAT(screen::popups(), IsEmpty());
    run("tap ClickTag");
    for (int i = 0; i < 30; ++i) {
        run("wait 0.5");
        ASSERT_THAT(screen::texts(), Not(Contains(testing::ContainsRegex("-[0-9]+s"))));
    }
    EXPECT_THAT(screen::texts(), Not(Contains(MatchesRegex(".*[0-9][0-9]s"))));
    run("tap OnCancel; settle");
    EXPECT_TRUE(canTap("ClickTag"));  // until the room next checks the offer
    visit();
    EXPECT_THAT(screen::popups(), IsEmpty());
    EXPECT_FALSE(canTap("ClickTag"));
}

TEST_F(OfferJourney, AClockSetBackRenewsAYoungOfferAndHidesAnOldOne) {
    visit();
    // This is 60 hours into the offer. Going back one hour hides it. Another 200000 seconds back
    // is only 12400 after the first visit, and there the offer opens anew.
    run("clock 216000");
    visit();
    run("clock -3600");
    visit();
    EXPECT_FALSE(canTap("ClickTag"));
    run("clock -200000");
    visit();
    EXPECT_THAT(screen::popups(), ElementsAre("SP_ONE_POPUP"));
}

TEST_F(OfferJourney, TheAutumnClockChangeDoesNotEndTheOffer) {
    const TimeZone berlin("Europe/Berlin");
    // Sixty hours from here it is 00:45 UTC, just before Berlin's clocks go back. Half an hour
    // later the local time reads earlier than before, though only 60.5 of the 72 hours have
    // passed. That must not be taken for a clock set back.
    options.now = *platform::parseIsoTime("2026-10-22T12:45:00Z");
    visit();
    run("clock 216000");  // 02:45 in summer time
    visit();
    run("clock 1800");  // 02:15 in winter time
    visit();
    EXPECT_TRUE(canTap("ClickTag"));
    EXPECT_THAT(screen::popups(), IsEmpty());
}

TEST_F(OfferJourney, BuyingTheOfferEndsItForGood) {
    // With one life at the start, the purchase is also seen to fill up the other four.
    setLives(1);
    visit();
    const Balances before = balances();
    run("tap OnItemSelected; tap OnConfirm; settle; tap Okay; settle");
    EXPECT_EQ(changeSince(before), (Balances{{"gems", 250}, {"BRUSH", 2}, {"minutes", 120}, {"lives", 4}}));
    EXPECT_FALSE(canTap("ClickTag"));
    run("tap OnInfiniteLifeClick; settle");
    EXPECT_THAT(screen::texts(), Contains(MatchesRegex("119:5.")).Times(2));
    visit();
    EXPECT_FALSE(canTap("ClickTag"));
}

TEST_F(OfferJourney, TheFreeHourIsGivenOnceAtLevel15) {
    // Marks the day's sign-in as done by hand, because visit would mark the free hour as over too.
    run("set LastSignInTimes " +
        std::to_string(platform::VirtualClock::kDefaultStart.time_since_epoch() / std::chrono::seconds(1)));
    visitRoom(15);
    EXPECT_THAT(screen::popups(), ElementsAre("DRAVIK_INFINITE_LIFE"));
    EXPECT_EQ(balances()["minutes"], 60);
    // An hour later the time has run out, so the button goes, and another visit at the same level
    // must not give a second hour.
    run("tap OnOK; settle; clock 3600; wait 2");
    EXPECT_FALSE(canTap("OnInfiniteLifeClick"));
    visitRoom(15);
    EXPECT_THAT(screen::popups(), IsEmpty());
    EXPECT_EQ(balances()["minutes"], 0);
}

}  // namespace
}  // namespace quillo
