#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/goals/goal_data.h"

namespace quillo {

/// The goal that a level's goal text names: that of the first key found anywhere in it, in any case.
std::optional<GoalDescriptor> goalForKey(std::string_view text);

/// Every goal that a level can ask for.
std::vector<GoalDescriptor> allGoals();

/// The kind that a spawn rule's text names: that of the first key found in it as a whole word, in any case; else NONE.
ElementType spawnTypeForKey(std::string_view text);

}  // namespace quillo
