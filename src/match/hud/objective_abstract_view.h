#pragma once

#include "board/goals/goal_data.h"
#include "engine/inject/view.h"

namespace quillo {

class ElementViewAbstract;

/// A panel of goal icons.
class ObjectiveAbstractView : public engine::View {
public:
    /// The panel that hears of progress and takes collected pieces, if there is one.
    static inline engine::Handle<ObjectiveAbstractView> current;

    virtual void OnGoalResultChanged(const GoalData& goalData) = 0;
    /// True if the view has started flying to its goal.
    virtual bool ThrowElementIntoGoal(ElementViewAbstract& elementView, const GoalData& goalData) = 0;
};

}  // namespace quillo
