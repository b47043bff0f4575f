#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/booster_type.h"

namespace quillo {

namespace platform {
class Form;
}

/// Sends the game's events to the remote log, one unanswered GET each, and owns the user id. Where the player's data
/// may not be collected, only the rating event is sent.
class StatsManager {
public:
    /// The steps of a new player's first minutes.
    enum class StatsConversions {
        PRESS_START = 1,
        TUTORIAL_TAP_SOFA_MARKER,
        TUTORIAL_TAP_PRICETAG,
        TUTORIAL_SELECT_STUFF_VARIANT,
        TUTORIAL_ACCEPT_STUFF_VARIANT,
        TUTORIAL_TAP_PLAY_FIRST,
        FINISH_LEVEL_1,
        COLLECT_REWARD_1,
        TUTORIAL_TAP_SECOND_MARKER,
        TAP_PRICETAG_SECOND,
        TAP_PLAY_SECOND,
    };

    /// Makes sure that there is a user id.
    StatsManager();

    /// The address that enters the form in the log store; empty when no log host is set.
    static std::string trackingUrl(const platform::Form& form);

    /// A GUID, made when it is first needed.
    std::string getUserId();
    void setUserId(std::string userId);
    /// The short form of the id that the player sees.
    std::string getUIDView();
    /// The test group, "T" or "R", drawn once for each installation.
    std::string getABT();

    static std::string_view getPlatform() { return "Platform"; }
    static std::string_view getStatsVersion() { return "1.9"; }
    /// The culture code of the device's language, such as "en-US".
    static std::optional<std::string_view> ToCountryCode();
    static std::optional<std::string_view> getCountryName() { return ToCountryCode(); }

    void logLevelStart(int level);
    void logWinLevel(int level);
    /// `win` is 1 or 0.
    void logLevelDataLeft(int win, int level, int moves);
    void logLevelScores(int level, int stars, int scores);
    void logUseBooster(int level, BoosterType type);

    // Here the price is the store's, in hundredths.
    void logAttemptPurchaseGems(int level, std::string_view itemName, int amount, int price);
    void logPurchaseCoins(int level, std::string_view itemName, int amount, int price);

    // Here it is in gems.
    void logPurchaseItem(int level, std::string_view name, int price);
    void logPurchaseBoosters(int level, BoosterType type, int amount, int price);
    void logPurchaseLife(int level, int amount, int price);
    void logPurchaseMoves(int level, int amount, int price, int attempt);

    /// Sends only a step beyond the furthest one sent so far.
    void logConversion(StatsConversions step);
    void logRate(int rateType);
    void logLogin();
    /// Marks a point of progress for an A/B test. No test is running, so nothing is sent.
    void logABParam(int /*value*/, int /*param*/) {}

    /// The system's description as the login event carries it: short, with no blanks, slashes or bracketed part.
    static std::string shortenSystemName(std::string description);

private:
    void sendLogData(platform::Form form, std::string_view handle);
    void sendIfAllowed(const platform::Form& form, std::string_view handle);
};

}  // namespace quillo
