/*
 * Passes a goal's progress to the panel that init stored, or drops it while there is none; an
 * arrival without data changes nothing.
 */
#include "match/hud/goal_abstract_view.h"

#include "match/hud/objective_abstract_view.h"

namespace quillo {

void GoalAbstractView::init(const GoalData& /*goal*/, ObjectiveAbstractView& panel) {
    objectiveView = &panel;
}

void GoalAbstractView::OnGoalResultChanged(const GoalData& goalData) {
    if (objectiveView) objectiveView->OnGoalResultChanged(goalData);
}

void GoalAbstractView::AnimateTaking(std::optional<GoalData> goalData) {
    if (goalData) OnGoalResultChanged(*goalData);
}

}  // namespace quillo
