#pragma once

#include <optional>

#include "board/goals/goal_data.h"
#include "engine/inject/view.h"

namespace quillo {

class ObjectiveAbstractView;

enum class GoalViewType { BASKET, SIGN, HUNTER };

/// The icon of one goal. Collected pieces fly to it as children of its parent's parent, which should not be scaled.
class GoalAbstractView : public engine::View {
public:
    virtual void init(const GoalData& goal, ObjectiveAbstractView& objectiveView);
    /// The base passes it on to the panel.
    virtual void OnGoalResultChanged(const GoalData& goalData);
    /// A collected piece has arrived.
    virtual void AnimateTaking(std::optional<GoalData> goalData);
    virtual GoalViewType GetGoalViewType() const = 0;

private:
    engine::Handle<ObjectiveAbstractView> objectiveView;
};

}  // namespace quillo
