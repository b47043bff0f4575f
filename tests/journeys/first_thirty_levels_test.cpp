/*
 * Plays the game by taps until the next level is past 30, stopping at the first flawed text on
 * screen, then checks which rooms, popups and bonus items the player met on the way.
 */
#include "drive/playthrough.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

using testing::IsSupersetOf;
using testing::Key;
using FirstThirtyLevels = GameTest;

TEST_F(FirstThirtyLevels, ArePlayedByTapsWithTheirRoomsGiftsAndOffers) {
    run("start; settle");
    Playthrough player(driver());
    while (Playthrough::nextLevel() <= 30) {
        player.step();
        ASSERT_THAT(screen::flawedTexts(), testing::IsEmpty());
    }
    EXPECT_THAT(player.roomsFinished, testing::Contains(Key("1")));
    EXPECT_THAT(player.popupsSeen,
                IsSupersetOf({Key("DAILY_BONUS_DAY"), Key("DRAVIK_INFINITE_LIFE"), Key("SP_ONE_POPUP")}));
    EXPECT_GT(player.bonusItemsBought, 0);
}

}  // namespace
}  // namespace quillo
