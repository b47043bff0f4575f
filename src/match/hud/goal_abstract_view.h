#pragma once

#include <optional>

#include "board/goals/goal_data.h"
#include "engine/inject/view.h"

namespace quillo {

enum class GoalViewType { BASKET, SIGN, HUNTER };

/// The icon of one goal. Collected pieces fly to it as children of its parent's parent, which should not be scaled.
class GoalAbstractView : public engine::View {
public:
    /// A collected piece has arrived.
    virtual void AnimateTaking(std::optional<GoalData> goalData) = 0;
    virtual GoalViewType GetGoalViewType() const = 0;
};

}  // namespace quillo
