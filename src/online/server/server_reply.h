#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/booster_type.h"
#include "platform/clock.h"

// The game server's replies are fields separated by ";". Each parser gives all of a reply, or none when it is cut
// short or holds something that is not what it should be.
namespace quillo {

/// The server's copy of the player's economy.
struct SelfData {
    struct Booster {
        BoosterType type;
        int count;
    };

    std::string userId;
    int gems = 0;
    int coins = 0;
    std::vector<Booster> boosters;
    platform::Instant savedTime;
};

struct LevelScore {
    int level = 0;
    int score = 0;
    int stars = 0;

    bool operator==(const LevelScore&) const = default;
};

/// The one server command that the game acts on.
struct AddFundsCommand {
    std::string id;
    int gems = 0;
};

/// "2024-03-05 14:03:09", in UTC.
std::optional<platform::Instant> parseSavedTime(std::string_view text);

std::optional<SelfData> parseSelfData(std::string_view reply);

/// Leaves out levels that the game does not have.
std::optional<std::vector<LevelScore>> parseLevelScores(std::string_view reply);

/// Leaves out other commands.
std::optional<std::vector<AddFundsCommand>> parseServerCommands(std::string_view reply);

}  // namespace quillo
