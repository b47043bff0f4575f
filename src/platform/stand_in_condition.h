#pragma once

#include <string_view>

#include "platform/preferences.h"

namespace quillo::platform {

/// How a stand-in behaves, so that the game's answers to a service in trouble can be tried out.
enum class StandInCondition { Working, Failing, Unavailable };

/// Reads it from a text preference, which may be "failing" or "unavailable".
inline StandInCondition standInCondition(std::string_view key) {
    const std::string text = prefs().getString(key);
    if (text == "failing") return StandInCondition::Failing;
    return text == "unavailable" ? StandInCondition::Unavailable : StandInCondition::Working;
}

}  // namespace quillo::platform
