/*
 * Matches elements to goals: a SIMPLE of colour 2 misses a SIMPLE goal of colour 1, while other
 * types match whatever their colour.
 */
#include "board/goals/level_goal.h"

#include "board/element_kinds.h"

namespace quillo {

bool LevelGoal::accepts(const GoalDescriptor& element) const {
    return element.elementType == data.descriptor.elementType &&
           (element.elementType != ElementType::SIMPLE || element.elementColor == data.descriptor.elementColor);
}

}  // namespace quillo
