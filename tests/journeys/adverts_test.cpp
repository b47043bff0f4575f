/*
 * Watches reward videos through the game's own buttons and compares the player's balances before
 * and after. Each test first brings the player to a place that offers a video (the life shop, a
 * room, or the start, failure or win of a level), then plays or skips the video by letting
 * scripted seconds pass. The balance has to move by exactly one reward, or not at all.
 */
#include "platform/adverts.h"

#include "core/popups/popup_kinds.h"
#include "platform/analytics.h"
#include "support/game/economy_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertJourney : public EconomyTest {
protected:
    // The double tap checks that one video pays once however often its button is hit. A wait of
    // 5.2 seconds is long enough to earn the reward; the skip at 4.5 seconds in the first test
    // comes too early.
    void watch() {
        doubleTap("OnClickVideo");
        run("wait 5.2; settle");
    }

    void openLifeShop() {
        setLives(2);
        visitRoom();
        run("tap OnLivesAddClick; settle");
    }
};

TEST_F(AdvertJourney, OnlyAVideoWatchedToItsEndGivesALife) {
    openLifeShop();
    const Balances before = balances();
    run("tap OnClickVideo; wait 4.5; tap Skip; wait 2");
    run("settext test-adverts-condition failing; tap OnClickVideo; wait 6");
    run("settext test-adverts-condition unavailable; wait 0.1");
    EXPECT_FALSE(canTap("OnClickVideo"));
    EXPECT_THAT(changeSince(before), IsEmpty());

    run("unset test-adverts-condition; wait 0.1");
    watch();
    EXPECT_EQ(changeSince(before), (Balances{{"lives", 1}}));
    EXPECT_THAT(screen::popups(), IsEmpty());
}

TEST_F(AdvertJourney, ALateRewardNoticeDoesNotPayForTheNextVideo) {
    openLifeShop();
    run("tap OnClickVideo; tap Skip");
    platform::adverts().rewarded("late");
    run("tap OnClickVideo; tap Skip; settle");
    EXPECT_EQ(player().Lives(), 2);
}

TEST_F(AdvertJourney, TheRewardGoesWithItsOwnButtonAndNoOther) {
    openLifeShop();
    // A second shop, hidden at once, is destroyed while the video plays. The reward belongs to the
    // shop that was tapped, so lives still go from 2 to 3.
    const engine::Handle<PopupView> other = bound<PopupCommand>().Create(PopupType::LIFE_SHOP);
    other->node().setActive(false);
    run("tap OnClickVideo");
    other->node().destroy();
    run("wait 5.2; settle");
    EXPECT_EQ(player().Lives(), 3);

    run("tap OnLivesAddClick; settle; tap OnClickVideo");
    // This time the tapped shop itself is dismissed during the video, and lives stay at 3.
    bound<PopupDismissCommand>().Execute(true);
    run("wait 5.2; settle");
    EXPECT_EQ(player().Lives(), 3);
}

TEST_F(AdvertJourney, FiveVideosADayGiveGems) {
    visitRoom();
    // Six videos are watched but only five pay 10 gems each, which makes 35 + 50. A day later the
    // next one pays again, hence 35 + 60.
    for (int video = 0; video < 6; ++video) {
        watch();
        closePopups();
    }
    EXPECT_EQ(player().Gems(), 35 + 50);
    EXPECT_THAT(platform::analytics().reports(), Contains(testing::HasSubstr("watchAd")).Times(5));

    run("clock 86400");
    visitRoom();
    watch();
    EXPECT_EQ(player().Gems(), 35 + 60);
}

TEST_F(AdvertJourney, AVideoBeforeALevelAddsMovesOnce) {
    files.write("Data/Levels/8.json", TestLevel{.board = ".1 .1 .2 .3 / .3 .4 .1 .5 / .5 .6 .3 .2"}.json());
    run("set TutorialViewed_8 1");
    visitRoom(8);
    run("tap OnLevelPlayClick; wait 1; settle");
    watch();
    run("wait 3; settle");
    EXPECT_EQ(engine::stage().sceneName(), "match-game");
    EXPECT_EQ(player().Moves, 10 + 2);
}

TEST_F(AdvertJourney, AVideoContinuesALevelForNothing) {
    startShortLevel();
    run(kOnlyMove);
    ASSERT_THAT(screen::popups(), ElementsAre("OUT_OF_MOVES"));
    const Balances before = balances();
    watch();
    run("wait 2; settle");
    EXPECT_EQ(player().Moves, 5);
    EXPECT_THAT(changeSince(before), IsEmpty());
}

TEST_F(AdvertJourney, AVideoAfterAWinAddsCoinsAndMovesOn) {
    startShortLevel({"ELEMENT_01", 3});
    run(kOnlyMove);
    run("wait 3");
    // Read after the win, so that only the video's 150 coins count as the difference.
    const int coins = player().Coins();
    watch();
    run("wait 3; settle");
    EXPECT_EQ(player().Coins(), coins + 150);
    EXPECT_EQ(engine::stage().sceneName(), "room");
}

}  // namespace
}  // namespace quillo
