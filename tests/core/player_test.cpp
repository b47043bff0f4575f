/*
 * Tests the player's balances, lives, boosters and progress through what they read from and write
 * to the preferences. A test puts values in the save, builds a player with load(), acts on it and
 * compares both the player and the stored keys. Player shares its container with models such as
 * PlayerGems and PlayerLifeTimer, which notify watchers of changes. Time comes from a test clock,
 * so lives are refilled by moving that clock or by storing an older date.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <tuple>

#include "core/util/saturated.h"
#include "platform/calendar.h"
#include "support/core/core_test.h"
#include "support/core/watcher.h"

namespace quillo {
namespace {

using namespace std::chrono_literals;
using platform::prefs;

class PlayerTest : public CoreTest {
protected:
    /// A new player from the save, as after a restart.
    Player& load() {
        // Putting in a new container destroys the one before it, so references to an earlier
        // player or its models must not be used after another load().
        bindPlayer(container.emplace());
        return container->get<Player>();
    }

    // Both values are stored before the player is built, which then reads them. A negative age
    // puts the start of the period in the future, as if the clock had since been set back.
    Player& loadWith(int lives, std::chrono::minutes periodAge) {
        prefs().setInt("Life", lives);
        prefs().setString("LifeLastIncreasedTime", platform::encodeDate(clock.now() - periodAge));
        return load();
    }

    // The age is rounded to whole minutes, so a few lost seconds do not matter. The value() call
    // throws if the stored date is absent or unreadable.
    std::chrono::minutes storedPeriodAge() const {
        const auto start = platform::decodeDate(prefs().getString("LifeLastIncreasedTime"));
        return std::chrono::round<std::chrono::minutes>(clock.now() - start.value());
    }

    std::optional<engine::Container> container;
};

TEST_F(PlayerTest, ANewInstallStartsWithTheWelcomeBalance) {
    Player& player = load();
    EXPECT_EQ(player.Gems(), 35);
    EXPECT_EQ(player.Coins(), 1000);
    EXPECT_EQ(player.Lives(), 5);
    // Five lives are a full set, so no refill is running and no date is stored.
    EXPECT_FALSE(prefs().hasKey("LifeLastIncreasedTime"));
    EXPECT_EQ(player.CurrentRoomNumber(), 1);
    EXPECT_EQ(player.LevelNumber, 1);
    // Here and for scores, -1 means that there is nothing yet.
    EXPECT_EQ(player.GetLastCompleteRoom(), -1);
    EXPECT_EQ(player.GetScore(1), -1);
}

TEST_F(PlayerTest, ProgressIsSavedUnderItsKeys) {
    Player& player = load();
    player.SetGems(1);
    player.SetCoins(2);
    player.SetBeanAmount(3);
    player.SetCurrentRoomNumber(4);
    player.SetLastCompleteRoom(5);
    // The last complete room only moves forward: the 3 set after the 5 is ignored, and 5 is what
    // the save holds.
    player.SetLastCompleteRoom(3);
    player.SetLastPlayedLevelNumber(6);
    player.SetSignInCount(7);
    player.SetLastSignInTime(8);
    player.SetBoosterAsset(BoosterType::HUMMER, 9);
    player.SetRoomRewardClaimed("br1", 10);
    Player::SetSPStatus(11);
    player.SetBoostersAdded("BRUSH");
    player.SetTutorialViewed(12);
    player.SetLevelRewardClaimed(20);
    player.RateUsShowed();
    // This question also has an effect: it answers no the first time but stores a 1, so a player
    // loaded later answers yes.
    EXPECT_FALSE(player.isBonusRoomStarted());

    const std::pair<const char*, int> kStored[] = {{"Gem", 1},
                                                   {"CoinAmount", 2},
                                                   {"BeanAmount", 3},
                                                   {"PlayerRoom", 4},
                                                   {"last-complete-room", 5},
                                                   {"LastPlayedLevelNumber", 6},
                                                   {"SignInCounts", 7},
                                                   {"LastSignInTimes", 8},
                                                   {"BoosterHUMMER", 9},
                                                   {"RoomRewardClaimed_br1", 10},
                                                   {"SPStatus", 11},
                                                   {"BoosterAdded_BRUSH", 1},
                                                   {"TutorialViewed_12", 1},
                                                   {"LevelRewardClaimed_20", 1},
                                                   {"HasRateUSShowed", 1},
                                                   {"isBonusRoomStarted", 1}};
    // The default -99 makes a key that was never written fail, whatever value is expected.
    for (const auto& [key, value] : kStored) EXPECT_EQ(prefs().getInt(key, -99), value) << key;
    EXPECT_EQ(load().LevelNumber, 6);
    EXPECT_TRUE(load().isBonusRoomStarted());
}

TEST_F(PlayerTest, LivesCatchUpWithTheClock) {
    // The cases fit a period of 30 minutes. 65 minutes add two lives and leave 5 minutes of the
    // next period. A date 60 minutes ahead takes two lives away and starts the period anew, while
    // 29 minutes ahead take none.
    const struct {
        int lives;
        std::chrono::minutes age;
        int livesAfter;
        std::chrono::minutes ageAfter;
    } kCases[] = {
        {2, 65min, 4, 5min},                              // the part of a period carries over
        {3, 180min, 5, 180min},                           // full: the date stays
        {5, -600min, 5, -600min}, {3, -60min, 1, 0min},   // the clock was set back
        {3, -29min, 3, 0min},     {1, -600min, 0, 0min},  // ... but never below none
    };
    for (const auto& [lives, age, livesAfter, ageAfter] : kCases) {
        SCOPED_TRACE(testing::Message() << lives << " lives, " << age.count() << " minutes");
        EXPECT_EQ(loadWith(lives, age).Lives(), livesAfter);
        // The lives caught up on must be in the save too, not only in the player.
        EXPECT_EQ(prefs().getInt("Life"), livesAfter);
        EXPECT_EQ(storedPeriodAge(), ageAfter);
    }
}

TEST_F(PlayerTest, OnlyTheFirstLostLifeStartsARefill) {
    Player& player = load();
    Watcher timer(container->get<PlayerLifeTimer>());
    // The first loss from a full set stores the date. The five that follow come ten minutes later
    // and leave it alone, so the age stays at ten.
    player.DecreaseLife();
    clock.advance(10min);
    for (int i = 0; i < 5; ++i) player.DecreaseLife();
    EXPECT_EQ(player.Lives(), 0);
    EXPECT_EQ(storedPeriodAge(), 10min);
    // The timer gives a notice for each of the six calls, even the last, which finds no life left
    // to take.
    EXPECT_EQ(timer.notices, 6);
}

TEST_F(PlayerTest, TheEndOfTheCountdownAddsWhatWasEarned) {
    const struct {
        int lives;
        std::chrono::minutes elapsed;
        int livesAfter;
    } kCases[] = {{4, 1min, 5}, {1, 70min, 3}, {1, 500min, 5}, {1, -500min, 0}};
    // The end of a countdown is worth at least one life, even after one minute. 70 minutes are two
    // periods, so 1 becomes 3 and 10 minutes carry over; 500 minutes stop at the full set, and a
    // clock set back by 500 leaves none.
    for (const auto& [lives, elapsed, livesAfter] : kCases) {
        Player& player = loadWith(lives, 0min);
        clock.advance(elapsed);
        // Stop is what the end of the countdown comes to here; the test calls it directly after
        // moving the clock.
        container->get<PlayerLifeTimer>().Stop();
        EXPECT_EQ(player.Lives(), livesAfter);
        EXPECT_EQ(container->get<PlayerLife>().GetCount(), livesAfter);
        EXPECT_EQ(container->get<PlayerLifeTimer>().GetState(), PlayerLifeTimer::State::START);
        if (livesAfter == 3) EXPECT_EQ(storedPeriodAge(), 10min);
    }
}

TEST_F(PlayerTest, LevelListsFillGapsAndIgnoreLevelsBelowOne) {
    Player& player = load();
    // Levels count from one. Setting level 4 first makes a list of four, with 100 in the gaps, and
    // level 1 then replaces the first of them. Gaps among the stars hold 1.
    player.SetScore(4, 900);
    player.SetScore(1, 800);
    player.SetStars(3, 2);
    player.SetScore(0, 7);
    player.SetStars(-5, 7);
    EXPECT_EQ(prefs().getString("PlayerScoreList"), "800,100,100,900");
    EXPECT_EQ(prefs().getString("PlayerStarsList"), "1,1,2");
    // A level below one or past the end of the list has no score and reads as -1.
    for (const auto& [level, score] : {std::pair{-1, -1}, {0, -1}, {1, 800}, {4, 900}, {5, -1}}) {
        EXPECT_EQ(load().GetScore(level), score) << level;
    }
}

TEST_F(PlayerTest, UnreadableTextsReadAsAbsentAndAreLogged) {
    prefs().setInt("Life", 2);
    for (const char* key : {"PlayerScoreList", "LifeLastIncreasedTime", "ModifiedTimestamp"}) {
        // The 12 alone would be readable, but one bad part makes the whole text count as absent.
        prefs().setString(key, "12,x");
    }
    Player& player = load();
    EXPECT_THAT(player.GetScoreList(), testing::IsEmpty());
    // Without a readable date no refill is known to be running, so the stored 2 gives way to a
    // full set.
    EXPECT_EQ(player.Lives(), 5);
    EXPECT_EQ(player.FirebaseSyncTimestamp(), 0);
    EXPECT_THAT(logged.problems, testing::SizeIs(3));
}

TEST_F(PlayerTest, EveryNumberInTheSaveIsReadByTheSameRule) {
    struct Case {
        const char* pattern;  ///< how each stored number is written
        bool taken;
    };
    // A single blank before or after the number is accepted; a decimal point, an exponent, a sign
    // or a letter behind it makes the whole text unreadable.
    const Case kCases[] = {
        {"{}", true}, {" {}", true}, {"{} ", true}, {"{}e0", false}, {"{}.0", false}, {"{}x", false}, {"{}+", false},
    };
    const std::string date = platform::encodeDate(clock.now() - 10min);
    for (const auto& [pattern, taken] : kCases) {
        const auto written = [&](std::string_view number) { return fmt::format(fmt::runtime(pattern), number); };
        // The date is 10 minutes old, less than a period, so lives stay at 2 if it is read and
        // become 5 if it is not.
        prefs().setInt("Life", 2);
        prefs().setString("LifeLastIncreasedTime", written(date));
        // The balance is written as text here, although other tests store it with setInt, and it
        // must pass the same rule. Where it fails, the welcome balance of 35 applies.
        prefs().setString("Gem", written("42"));
        prefs().setString("PlayerScoreList", written("800"));
        prefs().setString("ModifiedTimestamp", written("1700000000"));
        logged.problems.clear();
        Player& player = load();
        EXPECT_EQ(player.Lives(), taken ? 2 : 5) << pattern;
        EXPECT_EQ(player.Gems(), taken ? 42 : 35) << pattern;
        EXPECT_EQ(player.GetScoreList(), taken ? std::vector{800} : std::vector<int>{}) << pattern;
        EXPECT_EQ(player.FirebaseSyncTimestamp(), taken ? 1700000000 : 0) << pattern;
        const auto names = [](const char* key) { return testing::Contains(testing::HasSubstr(key)); };
        // Each of the four keys must be named in the log in quotes.
        if (!taken) {
            EXPECT_THAT(logged.problems, testing::AllOf(names("\"LifeLastIncreasedTime\""), names("\"Gem\""),
                                                        names("\"PlayerScoreList\""), names("\"ModifiedTimestamp\"")))
                << pattern;
        }
    }
}

TEST_F(PlayerTest, GemsAndBoostersAreAnnounced) {
    Player& player = load();
    auto& gems = container->get<PlayerGems>();
    player.SetGems(40);
    player.SetGems(30);
    // The model keeps the amount before the last change, so a watcher can tell a gain from a loss:
    // 40 went down to 30.
    EXPECT_EQ(std::pair(gems.GetPreviousAmount(), gems.GetAmount()), std::pair(40, 30));

    auto& boosters = container->get<PlayerBoosterAsset>();
    Watcher watcher(boosters);
    // Adding and using up a booster change the balance without a notice; only IncreaseBoosterAsset
    // gives one. The amount runs 0, 3, 2, 6.
    player.AddBoosterAsset(BoosterType::BOWL, 3);
    player.DecreaseBoosterAsset(BoosterType::BOWL);
    EXPECT_EQ(watcher.notices, 0);
    player.IncreaseBoosterAsset(BoosterType::BOWL, 4);
    EXPECT_EQ(std::pair(boosters.GetBoosterType(), boosters.GetAmount()), std::pair(BoosterType::BOWL, 6));
    player.RefreshBoosterAssets();
    // One notice came from the increase, so the refresh gave 15.
    EXPECT_EQ(watcher.notices, 16);

    Watcher balances(container->get<PlayerBalances>());
    player.SetCoins(5);
    player.SetBeanAmount(6);
    player.SetLives(2);
    EXPECT_EQ(balances.notices, 3);
}

constexpr int kLargest = std::numeric_limits<int>::max();

TEST_F(PlayerTest, EveryAddStopsAtZeroAndAtTheLargestInt) {
    using Add = std::function<void(Player&, std::int64_t)>;
    // The booster methods take an int, so the 64-bit amount is first held within the range of int;
    // a plain conversion could turn a huge amount into a small or negative one.
    const auto booster = [](void (Player::*add)(BoosterType, int)) {
        return [add](Player& player, std::int64_t amount) { (player.*add)(BoosterType::HUMMER, saturated(amount)); };
    };
    const struct {
        const char* key;
        Add add;
    } kBalances[] = {
        {"Gem", &Player::AddGems},
        {"CoinAmount", &Player::AddCoins},
        {"BeanAmount", &Player::AddBeans},
        {"BoosterHUMMER", booster(&Player::AddBoosterAsset)},
        {"BoosterHUMMER", booster(&Player::IncreaseBoosterAsset)},
    };
    // A plain int sum would overflow in the first rows. The results are held at the largest int,
    // and at 0 for sums below it; 3 minus the largest int gives 0.
    const struct {
        int before;
        std::int64_t added;
        int after;
    } kSums[] = {
        {kLargest, 1, kLargest},
        {kLargest, kLargest, kLargest},
        {kLargest - 5, 200, kLargest},
        {kLargest, std::numeric_limits<std::int64_t>::max(), kLargest},
        {40, -30, 10},
        {0, -1, 0},
        {3, -kLargest, 0},
        {kLargest, std::numeric_limits<std::int64_t>::min(), 0},
        {7, 0, 7},
    };
    for (const auto& [key, add] : kBalances) {
        for (const auto& [before, added, after] : kSums) {
            SCOPED_TRACE(testing::Message() << key << ": " << before << " + " << added);
            prefs().setInt(key, before);
            // The player is loaded after the balance is stored, so it starts from the value of
            // this row.
            add(load(), added);
            EXPECT_EQ(prefs().getInt(key), after);
        }
    }
    // Lives stop at a full set as well.
    for (const auto& [before, added, after] : {std::tuple{kLargest, 1, 5}, {2, kLargest, 5}, {0, -kLargest, 0}}) {
        // The period starts now, so no refill is mixed into the sum.
        loadWith(before, 0min).AddLife(added);
        EXPECT_EQ(prefs().getInt("Life"), after) << before << " + " << added;
    }
    // Stopping at a limit is normal for an add and is not logged, unlike a balance that is set or
    // saved below zero.
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

TEST_F(PlayerTest, ABoosterUsedUpWithNoneLeftStaysAtZero) {
    Player& player = load();
    player.DecreaseBoosterAsset(BoosterType::BOWL);
    // The default -99 shows that a 0 was really stored.
    EXPECT_EQ(prefs().getInt("BoosterBOWL", -99), 0);
}

TEST_F(PlayerTest, ABalanceSavedBelowZeroIsLoggedWithItsKeyAndReadsAsZero) {
    using enum BoosterType;
    const struct {
        const char* key;
        std::function<int(const Player&)> read;
    } kBalances[] = {
        {"Gem", &Player::Gems},
        {"CoinAmount", &Player::Coins},
        {"BeanAmount", &Player::BeanAmount},
        {"Life", &Player::Lives},
        {"BoosterBRUSH", [](const Player& player) { return player.GetBoosterAsset(BRUSH); }},
        {"BoosterPRE_LEVEL_EXTRA_MOVES",
         [](const Player& player) { return player.GetBoosterAsset(PRE_LEVEL_EXTRA_MOVES); }},
    };
    for (const auto& [key, read] : kBalances) {
        SCOPED_TRACE(key);
        prefs().setInt(key, -5);
        // With a refill under way, lives are read from the save.
        prefs().setString("LifeLastIncreasedTime", platform::encodeDate(clock.now()));
        const Player& player = load();
        EXPECT_EQ(read(player), 0);
        // The second read must not log again; exactly one message is expected for both.
        EXPECT_EQ(read(player), 0);
        EXPECT_THAT(std::exchange(logged.problems, {}),
                    testing::ElementsAre(
                        testing::AllOf(testing::HasSubstr(fmt::format("\"{}\"", key)), testing::HasSubstr("-5"))));
        // Puts a good value back, because later rounds load the same save and would otherwise log
        // this key again.
        prefs().setInt(key, 2);
    }
}

TEST_F(PlayerTest, ABalanceSetBelowZeroIsLoggedWithItsKeyAndStoredAsZero) {
    Player& player = load();
    auto& gems = container->get<PlayerGems>();
    const struct {
        const char* key;
        std::function<void()> set;
    } kBalances[] = {
        {"Gem", [&] { player.SetGems(-1); }},
        {"CoinAmount", [&] { player.SetCoins(-2); }},
        {"BeanAmount", [&] { player.SetBeanAmount(-3); }},
        {"Life", [&] { player.SetLives(-4); }},
        {"BoosterBOWL", [&] { player.SetBoosterAsset(BoosterType::BOWL, -5); }},
    };
    for (const auto& [key, set] : kBalances) {
        set();
        // The player is not loaded again, so this shows that the setter itself wrote the 0.
        EXPECT_EQ(prefs().getInt(key, -99), 0) << key;
        // Taking the log also empties it, so each setter must account for exactly one message with
        // its own key.
        EXPECT_THAT(std::exchange(logged.problems, {}), testing::ElementsAre(testing::HasSubstr(key)));
    }
    // The values held in memory must be 0 as well, not only those in the save.
    EXPECT_EQ(gems.GetAmount(), 0);
    EXPECT_EQ(player.Lives(), 0);
}

TEST_F(PlayerTest, AdvertGemsRenewOnANewDay) {
    load().SetDayAdGemsTime(0);
    // A count used up on the same day stays at 0 even after a restart; one day later it reads 5
    // again.
    EXPECT_EQ(load().DayAdGemsTime(), 0);
    clock.advance(24h);
    EXPECT_EQ(load().DayAdGemsTime(), 5);
}

}  // namespace
}  // namespace quillo
