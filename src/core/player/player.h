#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/booster_type.h"
#include "platform/clock.h"

namespace quillo {

namespace engine {
class Injector;
}

class PlayerBalances;
class PlayerBoosterAsset;
class PlayerGems;
class PlayerLife;
class PlayerLifeTimer;
class StatsManager;

/// Everything the player owns and has achieved. All of it lives in the preferences, except the public fields, which
/// describe the level in hand, and the choice of pre-level boosters.
class Player {
public:
    static constexpr const char* PLAYER_PREFS_LIFE = "Life";
    static constexpr const char* PLAYER_PREFS_LIFE_INCREASED = "LifeLastIncreasedTime";
    static constexpr const char* PLAYER_PREFS_ROOM = "PlayerRoom";
    static constexpr const char* PLAYER_UNLOCKED_ROOM = "MaxUnlockedRoom";
    static constexpr const char* LAST_COMPLETE_ROOM = "last-complete-room";
    static constexpr const char* PLAYER_MODIFIED_TIMESTAMP = "ModifiedTimestamp";
    static constexpr const char* PLAYER_PREFS_LEVEL_SCORE_LIST = "PlayerScoreList";
    static constexpr const char* PLAYER_PREFS_LEVEL_STARS_LIST = "PlayerStarsList";
    static constexpr const char* LEVELS_TESTER_TAG = "T";
    static constexpr int MAX_DAY_AD_GEMS_TIME = 5;
    static constexpr int kMaxLives = 5;
    static constexpr std::chrono::seconds kLifeRefillPeriod{1800};

    /// Loads the save, catches up on refilled lives and renews the daily allowances.
    Player();
    void inject(engine::Injector& injector);

    // Balances and counts (currencies, lives and boosters) are never below 0. One that is saved below 0, or is set
    // below 0, is logged with its key and counts as 0. Whatever is added to one, it stops at 0 and at the largest int.
    //
    // Currencies. Gems are announced by PlayerGems, coins and beans by PlayerBalances.
    int Gems() const;
    void SetGems(int gems);
    /// Adds to the gems, or takes away a negative amount, as SetGems would store the sum.
    void AddGems(std::int64_t amount);
    int Coins() const;
    void SetCoins(int coins);
    void AddCoins(std::int64_t amount);
    int BeanAmount() const;
    void SetBeanAmount(int beans);
    void AddBeans(std::int64_t amount);

    // Lives.
    int Lives() const { return life; }
    /// Stores the count as given, above 5 too. Only PlayerBalances hears of it.
    void SetLives(int lives);
    /// When the running refill period began.
    platform::Instant LifeIncreased() const { return lifeIncreased; }
    void SetLifeIncreased(platform::Instant time);
    /// Adds the lives refilled since the stored time. A clock that was set back takes lives away.
    void RefreshLife(bool tickTimer);
    /// Ends the running refill period.
    void Increaselife();
    /// Starts a new refill period, of which `additionalSecond` seconds are already served.
    void AddLife(int lifeAmount, double additionalSecond = 0);
    void DecreaseLife();

    // Boosters. Only IncreaseBoosterAsset and RefreshBoosterAssets announce the counts.
    int GetBoosterAsset(BoosterType boosterType) const;
    bool HasBoosterAsset(BoosterType boosterType) const { return GetBoosterAsset(boosterType) > 0; }
    void SetBoosterAsset(BoosterType boosterType, int amount);
    void AddBoosterAsset(BoosterType boosterType, int additionalAmount);
    void IncreaseBoosterAsset(BoosterType boosterType, int delta);
    /// One booster is used up. With none left the count stays 0.
    void DecreaseBoosterAsset(BoosterType boosterType);
    void RefreshBoosterAssets();
    void AddToPreLevelBoosterList(BoosterType type) { boosters.insert(type); }
    void RemoveFromPreLevelBoosterList(BoosterType type) { boosters.erase(type); }
    const std::set<BoosterType>& GetPreLevelBoosterList() const { return boosters; }

    // Levels, numbered from 1. A level that was never completed has -1 for its score and stars.
    int GetScore(int levelNumber) const;
    void SetScore(int levelNumber, int score);
    int GetStars(int levelNumber) const;
    void SetStars(int levelNumber, int stars);
    /// One entry for each completed level.
    const std::vector<int>& GetScoreList() const { return scoreList; }
    const std::vector<int>& GetStarsList() const { return starsList; }
    void SetLastPlayedLevelNumber(int levelNumber);

    // Rooms.
    int CurrentRoomNumber() const;
    void SetCurrentRoomNumber(int roomNumber);
    int GetMaxUnlockedRoom() const;
    /// -1 when no room is complete.
    int GetLastCompleteRoom() const;
    /// Never lowers the stored number.
    void SetLastCompleteRoom(int value);

    // Daily bonuses. Times are seconds since the Unix epoch.
    int SignInCount() const;
    void SetSignInCount(int count);
    int LastSignInTime() const;
    void SetLastSignInTime(int timeStamp);
    int LastPlayTime() const;
    void SetLastPlayTime(int timeStamp);
    /// The gem rewards for adverts that are left today.
    int DayAdGemsTime() const;
    void SetDayAdGemsTime(int count);

    // Things that happen once.
    bool IsBoostersAdded(std::string_view bosterName) const;
    void SetBoostersAdded(std::string_view bosterName);
    bool IsTutorialViewed(int levelNumber) const;
    void SetTutorialViewed(int levelNumber);
    bool LevelRewardIsClaimed(int levelNumber) const;
    void SetLevelRewardClaimed(int levelNumber);
    bool RoomRewardIsClaimed(std::string_view roomName) const;
    void SetRoomRewardClaimed(std::string_view roomName, int value);
    bool HasRateUsShowed() const;
    void RateUsShowed();
    /// False the first time it is asked in an installation, and true ever after.
    bool isBonusRoomStarted();
    /// Above 0 once the special offer is bought.
    static int GetSPStatus();
    static void SetSPStatus(int val);

    // Online.
    std::int64_t FirebaseSyncTimestamp() const;
    void SetFirebaseSyncTimestamp(std::int64_t timestamp);
    /// "R" or "T", drawn once for each installation.
    std::string GetTestGroup();
    bool isPlayerLevelTester() { return GetTestGroup() == LEVELS_TESTER_TAG; }
    std::string GetStatsUIDView() const;

    int LevelNumber = 1;  ///< being played, or about to be
    int LastPlayedLevelNumber = 1;
    bool SuccessfullyBeatLastLevel = false;
    int Moves = 0;
    int RemainingMoves = 0;  ///< at the end of the last level
    int turnAttemptCount = 0;
    int extraMovesCount = 0;  ///< purchases of extra moves in this level
    int LastPlayedScore = 0;
    int LastPlayedStars = 0;

private:
    void tickLifeTimer();
    void announceBalances();
    /// A saved balance or count; one below 0 is logged, once for each key and value, and reads as 0.
    int readBalance(std::string_view key, int fallback = 0) const;
    /// Stores a balance or count; one below 0 is logged and stored as 0. Returns what was stored.
    int storeBalance(std::string_view key, int amount);

    /// The value last logged for each balance that was saved below 0.
    mutable std::map<std::string, int, std::less<>> reportedNegatives;

    int life = 0;
    platform::Instant lifeIncreased;
    std::set<BoosterType> boosters;
    std::vector<int> scoreList;
    std::vector<int> starsList;

    PlayerLife* playerLife = nullptr;
    PlayerLifeTimer* playerLifeTimer = nullptr;
    PlayerGems* playerGems = nullptr;
    PlayerBalances* playerBalances = nullptr;
    PlayerBoosterAsset* playerBoosterAsset = nullptr;
    StatsManager* statsManager = nullptr;
};

}  // namespace quillo
