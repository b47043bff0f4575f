#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>

#include "levels/text_file.h"

namespace quillo {

/// The text of the committed level that a player of test group "R" or "T" meets.
inline std::string levelText(int number, std::string_view group = "R") {
    const std::string own = fmt::format("{}/{}{}.json", QUILLO_LEVELS, number, group);
    return leveltool::readTextFile(std::filesystem::exists(own) ? own
                                                                : fmt::format("{}/{}.json", QUILLO_LEVELS, number));
}

}  // namespace quillo
