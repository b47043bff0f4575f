/*
 * Holds the player's progress and balances on top of the saved preferences. Lives, the start of
 * their refill and the level lists are also kept in memory, filled by the constructor. Balances
 * are saved through storeBalance, which stores nothing below 0, and the injected subjects announce
 * changes. Lives refill with the clock: `lifeIncreased` marks when the current period began, and
 * RefreshLife and Increaselife turn the time since then into lives.
 */
#include "core/player/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/player/player_subjects.h"
#include "core/player/timer_utils.h"
#include "core/services/stats_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/inject/container.h"
#include "platform/calendar.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace quillo {

using platform::prefs;

namespace {

constexpr const char* kGemsKey = "Gem";
constexpr const char* kCoinsKey = "CoinAmount";
constexpr const char* kBeansKey = "BeanAmount";
constexpr const char* kLastPlayedLevelKey = "LastPlayedLevelNumber";
constexpr const char* kSignInCountKey = "SignInCounts";
constexpr const char* kLastSignInTimeKey = "LastSignInTimes";
constexpr const char* kLastPlayTimeKey = "LastPlayTime";
constexpr const char* kDayAdGemsKey = "DayAdGemsTime";
constexpr const char* kRateUsShowedKey = "HasRateUSShowed";
constexpr const char* kTestGroupKey = "ABTestGroup";
constexpr const char* kSpecialOfferKey = "SPStatus";
constexpr const char* kBonusRoomStartedKey = "isBonusRoomStarted";
constexpr const char* kBoosterPrefix = "Booster";
constexpr const char* kBoosterAddedPrefix = "BoosterAdded_";
constexpr const char* kTutorialViewedPrefix = "TutorialViewed_";
constexpr const char* kLevelRewardPrefix = "LevelRewardClaimed_";
constexpr const char* kRoomRewardPrefix = "RoomRewardClaimed_";

constexpr int kStartingGems = 35;
constexpr int kStartingCoins = 1000;

// What a level counts as when a later one is recorded first.
constexpr int kSkippedLevelScore = 100;
constexpr int kSkippedLevelStars = 1;

template <class Name>
std::string keyFor(std::string_view prefix, const Name& name) {
    return fmt::format("{}{}", prefix, name);
}

bool isFlagSet(std::string_view key) {
    return prefs().getInt(key) == 1;
}

void reportUnreadable(std::string_view key) {
    engine::log::warning("[Player] the saved \"{}\" cannot be read and is ignored", key);
}

// A single unreadable entry drops the whole list, because an entry's position is its level number:
// skipping the x in "3,x,2" would give level 3's value to level 2.
std::vector<int> loadLevelList(std::string_view key) {
    const std::string text = prefs().getString(key);
    std::vector<int> list;
    if (text.empty()) return list;
    for (const std::string_view entry : engine::split(text, ',')) {
        const auto value = platform::parseSavedInt(entry);
        if (!value) {
            reportUnreadable(key);
            return {};
        }
        list.push_back(*value);
    }
    return list;
}

// Level 1 sits at index 0; -1 means that nothing is recorded for the level.
int levelEntry(const std::vector<int>& list, int levelNumber) {
    return levelNumber >= 1 && levelNumber <= std::ssize(list) ? list[levelNumber - 1] : -1;
}

// With stars of 3 and 2 recorded, storing 3 for level 5 with a filler of 1 saves "3,2,1,1,3". The
// whole list is written each time, and levels below 1 are ignored.
void storeLevelEntry(std::vector<int>& list, std::string_view key, int levelNumber, int value, int filler) {
    if (levelNumber < 1) return;
    if (levelNumber > std::ssize(list)) list.resize(levelNumber, filler);
    list[levelNumber - 1] = value;
    prefs().setString(key, fmt::format("{}", fmt::join(list, ",")));
}

/// The time since a refill period began, as whole periods and the part of the next one that is served.
struct Refill {
    explicit Refill(platform::Instant start) {
        const platform::Ticks elapsed = platform::now() - start;
        // Two and a half periods after the start give 2 lives and half a period served. A start
        // one and a half periods in the future gives -1 and, because the remainder is negative
        // too, a served time of 0.
        lives = static_cast<int>(elapsed / Player::kLifeRefillPeriod);
        served = std::max(platform::Ticks::zero(), elapsed % Player::kLifeRefillPeriod);
    }

    int lives;  ///< negative if the clock was set back
    platform::Ticks served;
};

/// The one sum of a balance or count and what is added to it, which stops at 0 and at the largest int.
int balanceAfter(int balance, std::int64_t amount) {
    // Past this much the sum is at a limit either way, and within it the sum cannot overflow.
    constexpr std::int64_t kFarEnough = std::int64_t{1} << 32;
    const std::int64_t sum = std::int64_t{balance} + std::clamp(amount, -kFarEnough, kFarEnough);
    // A balance of 30 and an amount of -50 sum to -20, which becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// A count that is already above the maximum comes down to it, even for a gain of 0.
int livesAfterGain(int lives, int gain) {
    return std::min(balanceAfter(lives, gain), Player::kMaxLives);
}

}  // namespace

Player::Player()
    : scoreList(loadLevelList(PLAYER_PREFS_LEVEL_SCORE_LIST)), starsList(loadLevelList(PLAYER_PREFS_LEVEL_STARS_LIST)) {
    // The timer must not be ticked here, as `playerLifeTimer` is injected later.
    RefreshLife(false);
    // The first start on another day restores the daily count; saving the time stamp keeps later
    // starts that day from doing so again.
    if (TimerUtils::IsAnotherDay(LastPlayTime())) {
        SetDayAdGemsTime(MAX_DAY_AD_GEMS_TIME);
        SetLastPlayTime(TimerUtils::GetCurrentTimeStamp());
    }
    LevelNumber = LastPlayedLevelNumber = prefs().getInt(kLastPlayedLevelKey, 1);
}

// Must run before calls that use these pointers directly, such as SetGems or AddLife; only
// announceBalances checks for null.
void Player::inject(engine::Injector& injector) {
    injector(playerLife);
    injector(playerLifeTimer);
    injector(playerGems);
    injector(playerBalances);
    injector(playerBoosterAsset);
    injector(statsManager);
}

// A negative amount reads as 0 but is left in the preferences. The warning is repeated only when
// the key's negative value changes, as from -3 to -5.
int Player::readBalance(std::string_view key, int fallback) const {
    const int amount = prefs().getInt(key, fallback);
    if (amount >= 0) return amount;
    // The meters read balances every frame.
    if (const auto reported = reportedNegatives.find(key);
        reported == reportedNegatives.end() || reported->second != amount) {
        engine::log::warning("[Player] The saved \"{}\" is {}, below 0; 0 stands in for it", key, amount);
        reportedNegatives.insert_or_assign(std::string(key), amount);
    }
    return 0;
}

// Returns what was really stored, so that a caller can pass on the corrected amount and not the
// one it was given.
int Player::storeBalance(std::string_view key, int amount) {
    if (amount < 0) {
        engine::log::warning("[Player] \"{}\" cannot be {}; 0 is stored instead", key, amount);
        amount = 0;
    }
    prefs().setInt(key, amount);
    return amount;
}

int Player::Gems() const {
    return readBalance(kGemsKey, kStartingGems);
}

void Player::SetGems(int gems) {
    playerGems->SetAmount(storeBalance(kGemsKey, gems), true);
}

void Player::AddGems(std::int64_t amount) {
    SetGems(balanceAfter(Gems(), amount));
}

int Player::Coins() const {
    return readBalance(kCoinsKey, kStartingCoins);
}

void Player::SetCoins(int coins) {
    // Saved before the notice, since observers get no data and have to read the balance back
    // themselves.
    storeBalance(kCoinsKey, coins);
    announceBalances();
}

void Player::AddCoins(std::int64_t amount) {
    SetCoins(balanceAfter(Coins(), amount));
}

int Player::BeanAmount() const {
    return readBalance(kBeansKey);
}

void Player::SetBeanAmount(int beans) {
    storeBalance(kBeansKey, beans);
    announceBalances();
}

void Player::AddBeans(std::int64_t amount) {
    SetBeanAmount(balanceAfter(BeanAmount(), amount));
}

void Player::SetLives(int lives) {
    life = storeBalance(PLAYER_PREFS_LIFE, lives);
    announceBalances();
}

// The constructor stores lives before the subjects are injected, when nobody can be listening yet.
void Player::announceBalances() {
    if (playerBalances) playerBalances->Notify();
}

// The saved copy lets the refill go on while the game is closed.
void Player::SetLifeIncreased(platform::Instant time) {
    lifeIncreased = time;
    prefs().setString(PLAYER_PREFS_LIFE_INCREASED, platform::encodeDate(time));
}

// With 1 life saved and two and a half periods since the saved start, this gives 3 lives, or the
// maximum if that is lower, and moves the start to half a period ago. Without a saved start the
// player gets full lives.
void Player::RefreshLife(bool tickTimer) {
    if (const auto periodStart = TimerUtils::GetTimerExpired(PLAYER_PREFS_LIFE_INCREASED)) {
        life = readBalance(PLAYER_PREFS_LIFE);
        lifeIncreased = *periodStart;
        if (life < kMaxLives) {
            const Refill refill(lifeIncreased);
            SetLives(livesAfterGain(life, refill.lives));
            // Without the new start, the periods just paid out would be counted again at the next
            // refresh. At full lives it can stay, because DecreaseLife sets it when the next
            // refill begins.
            if (life < kMaxLives) SetLifeIncreased(platform::now() - refill.served);
        }
    } else {
        SetLives(kMaxLives);
    }
    if (tickTimer) tickLifeTimer();
}

void Player::Increaselife() {
    // One more life fills the count, so no served time needs carrying over.
    if (life + 1 >= kMaxLives) return AddLife(1);
    const Refill refill(lifeIncreased);
    // The remainder goes along, so time already served toward the next life is not lost.
    AddLife(refill.lives, std::chrono::duration<double>(refill.served).count());
}

// `additionalSecond` is the time already served toward the next life: 90 makes the new period
// begin 90 seconds ago. The start is reset by each call that leaves the count below the maximum,
// even one that adds 0 lives.
void Player::AddLife(int lifeAmount, double additionalSecond) {
    SetLives(livesAfterGain(life, lifeAmount));
    playerLife->SetCount(life);
    if (life < kMaxLives) {
        const std::chrono::duration<double> served(additionalSecond);
        SetLifeIncreased(platform::now() - std::chrono::round<platform::Ticks>(served));
    }
    tickLifeTimer();
}

void Player::DecreaseLife() {
    if (life > 0) {
        SetLives(life - 1);
        // Only the loss that ends full lives starts a period; further losses leave the running one
        // and its progress alone.
        if (life == kMaxLives - 1) SetLifeIncreased(platform::now());
    }
    tickLifeTimer();
}

void Player::tickLifeTimer() {
    playerLifeTimer->Tick(life, lifeIncreased);
}

int Player::GetBoosterAsset(BoosterType boosterType) const {
    return readBalance(keyFor(kBoosterPrefix, toString(boosterType)));
}

// Saves without telling `playerBoosterAsset`; IncreaseBoosterAsset and RefreshBoosterAssets do
// that.
void Player::SetBoosterAsset(BoosterType boosterType, int amount) {
    storeBalance(keyFor(kBoosterPrefix, toString(boosterType)), amount);
}

void Player::AddBoosterAsset(BoosterType boosterType, int additionalAmount) {
    if (additionalAmount != 0)
        SetBoosterAsset(boosterType, balanceAfter(GetBoosterAsset(boosterType), additionalAmount));
}

void Player::IncreaseBoosterAsset(BoosterType boosterType, int delta) {
    const int amount = balanceAfter(GetBoosterAsset(boosterType), delta);
    SetBoosterAsset(boosterType, amount);
    playerBoosterAsset->SetAmount(amount, boosterType);
}

// At 0 the amount stays 0, but the use is logged all the same.
void Player::DecreaseBoosterAsset(BoosterType boosterType) {
    AddBoosterAsset(boosterType, -1);
    statsManager->logUseBooster(LevelNumber, boosterType);
}

void Player::RefreshBoosterAssets() {
    for (const auto& [name, type] : kBoosterTypes) playerBoosterAsset->SetAmount(GetBoosterAsset(type), type);
}

int Player::GetScore(int levelNumber) const {
    return levelEntry(scoreList, levelNumber);
}

// Replaces the recorded score even if it was higher, so a caller that wants to keep the best must
// compare first.
void Player::SetScore(int levelNumber, int score) {
    storeLevelEntry(scoreList, PLAYER_PREFS_LEVEL_SCORE_LIST, levelNumber, score, kSkippedLevelScore);
}

int Player::GetStars(int levelNumber) const {
    return levelEntry(starsList, levelNumber);
}

void Player::SetStars(int levelNumber, int stars) {
    storeLevelEntry(starsList, PLAYER_PREFS_LEVEL_STARS_LIST, levelNumber, stars, kSkippedLevelStars);
}

// `LevelNumber` is left as it is; the constructor sets the two together.
void Player::SetLastPlayedLevelNumber(int levelNumber) {
    LastPlayedLevelNumber = levelNumber;
    prefs().setInt(kLastPlayedLevelKey, levelNumber);
}

int Player::CurrentRoomNumber() const {
    return prefs().getInt(PLAYER_PREFS_ROOM, 1);
}

void Player::SetCurrentRoomNumber(int roomNumber) {
    prefs().setInt(PLAYER_PREFS_ROOM, roomNumber);
}

int Player::GetMaxUnlockedRoom() const {
    return prefs().getInt(PLAYER_UNLOCKED_ROOM, 1);
}

int Player::GetLastCompleteRoom() const {
    return prefs().getInt(LAST_COMPLETE_ROOM, -1);
}

// Only a higher room is stored: after 5, a call with 3 changes nothing.
void Player::SetLastCompleteRoom(int value) {
    if (value > GetLastCompleteRoom()) prefs().setInt(LAST_COMPLETE_ROOM, value);
}

int Player::SignInCount() const {
    return prefs().getInt(kSignInCountKey);
}

void Player::SetSignInCount(int count) {
    prefs().setInt(kSignInCountKey, count);
}

int Player::LastSignInTime() const {
    return prefs().getInt(kLastSignInTimeKey);
}

void Player::SetLastSignInTime(int timeStamp) {
    prefs().setInt(kLastSignInTimeKey, timeStamp);
}

int Player::LastPlayTime() const {
    return prefs().getInt(kLastPlayTimeKey);
}

void Player::SetLastPlayTime(int timeStamp) {
    prefs().setInt(kLastPlayTimeKey, timeStamp);
}

int Player::DayAdGemsTime() const {
    return prefs().getInt(kDayAdGemsKey, MAX_DAY_AD_GEMS_TIME);
}

void Player::SetDayAdGemsTime(int count) {
    prefs().setInt(kDayAdGemsKey, count);
}

bool Player::IsBoostersAdded(std::string_view bosterName) const {
    return isFlagSet(keyFor(kBoosterAddedPrefix, bosterName));
}

void Player::SetBoostersAdded(std::string_view bosterName) {
    prefs().setInt(keyFor(kBoosterAddedPrefix, bosterName), 1);
}

bool Player::IsTutorialViewed(int levelNumber) const {
    return isFlagSet(keyFor(kTutorialViewedPrefix, levelNumber));
}

void Player::SetTutorialViewed(int levelNumber) {
    prefs().setInt(keyFor(kTutorialViewedPrefix, levelNumber), 1);
}

bool Player::LevelRewardIsClaimed(int levelNumber) const {
    return isFlagSet(keyFor(kLevelRewardPrefix, levelNumber));
}

void Player::SetLevelRewardClaimed(int levelNumber) {
    prefs().setInt(keyFor(kLevelRewardPrefix, levelNumber), 1);
}

bool Player::RoomRewardIsClaimed(std::string_view roomName) const {
    return isFlagSet(keyFor(kRoomRewardPrefix, roomName));
}

// Any `value` other than 1 makes the reward count as unclaimed.
void Player::SetRoomRewardClaimed(std::string_view roomName, int value) {
    prefs().setInt(keyFor(kRoomRewardPrefix, roomName), value);
}

// The key's presence counts, whatever its value.
bool Player::HasRateUsShowed() const {
    return prefs().hasKey(kRateUsShowedKey);
}

void Player::RateUsShowed() {
    prefs().setInt(kRateUsShowedKey, 1);
}

// Asking has an effect: the first call stores the flag and returns false, and later ones return
// true, so a caller that needs the answer twice must keep it.
bool Player::isBonusRoomStarted() {
    if (prefs().getInt(kBonusRoomStartedKey, -1) != -1) return true;
    prefs().setInt(kBonusRoomStartedKey, 1);
    return false;
}

int Player::GetSPStatus() {
    return prefs().getInt(kSpecialOfferKey, -1);
}

void Player::SetSPStatus(int val) {
    prefs().setInt(kSpecialOfferKey, val);
}

std::int64_t Player::FirebaseSyncTimestamp() const {
    // Saved as text because it is 64 bits wide. Nothing stored reads as 0, and unreadable text is
    // logged and gives 0 too.
    const auto timestamp = platform::parseSavedInt<std::int64_t>(prefs().getString(PLAYER_MODIFIED_TIMESTAMP, "0"));
    if (!timestamp) reportUnreadable(PLAYER_MODIFIED_TIMESTAMP);
    return timestamp.value_or(0);
}

void Player::SetFirebaseSyncTimestamp(std::int64_t timestamp) {
    prefs().setString(PLAYER_MODIFIED_TIMESTAMP, std::to_string(timestamp));
}

// The group is drawn once and saved, so later calls return the same one.
std::string Player::GetTestGroup() {
    if (!prefs().hasKey(kTestGroupKey)) {
        prefs().setString(kTestGroupKey, engine::random().range(0, 2) == 1 ? LEVELS_TESTER_TAG : "R");
    }
    return prefs().getString(kTestGroupKey);
}

std::string Player::GetStatsUIDView() const {
    return statsManager->getUIDView();
}

}  // namespace quillo
