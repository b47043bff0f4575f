#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bot/bot.h"

namespace quillo::leveltool {

/// What the content rules and the bot make of one level file.
struct LevelCheck {
    static constexpr const char* kCsvHeader = "level,games,wins,stalls,mean_moves_left";

    /// Needs a bot::HeadlessRun. A level that breaks a rule is not played.
    LevelCheck(const std::string& name, const std::string& levelText, int games, std::uint64_t seed,
               bot::Strategy strategy = bot::Strategy::Greedy);

    std::string csvRow;
    /// Empty for a sound level.
    std::vector<std::string> faults;
};

}  // namespace quillo::leveltool
