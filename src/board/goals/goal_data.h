#pragma once

#include <vector>

#include "board/element_type.h"
#include "core/token.h"

namespace quillo {

enum class ObjectiveType { BASKET };

/// What a goal counts, and what an element counts as when it is collected.
struct GoalDescriptor {
    ElementType elementType{};
    int elementColor = 0;  ///< An ElementColor, or a colour of the kind's own palette.
    int charge = 0;

    friend constexpr bool operator==(const GoalDescriptor&, const GoalDescriptor&) = default;
};

/// One goal as a level file states it.
struct GoalStruct {
    GoalDescriptor descriptor;
    int amount = 0;

    friend constexpr bool operator==(const GoalStruct&, const GoalStruct&) = default;
};

/// The snapshot of one goal that views are given.
struct GoalData {
    Token token;
    GoalDescriptor descriptor;
    int plan = 0;   ///< The amount to collect.
    int fact = 0;   ///< The amount collected, which may pass the plan.
    int delta = 0;  ///< 1 when the snapshot comes from counting an element, else 0.
};

/// The snapshot of all goals of a level, in their order.
struct LevelObjectiveData {
    ObjectiveType objectiveType = ObjectiveType::BASKET;
    std::vector<GoalData> goals;
};

}  // namespace quillo
