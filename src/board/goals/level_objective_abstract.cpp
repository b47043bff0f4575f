/*
 * Keeps the goals of a level in the order in which they were set, and beside them a list of
 * pointers to the same goals, sorted for flyers. Progress lives only in the goals: MeasureGoal()
 * adds to it, and the basket objective reads what is left to decide whether the level is won.
 */
#include "board/goals/level_objective_abstract.h"

#include <algorithm>

#include "board/element_kinds.h"

namespace quillo {

namespace {

/// Flyers serve the goals with the lowest number first.
int GetFlyerGoalPriority(const LevelGoal* goal) {
    switch (goal->descriptor().elementType) {
        case ElementType::SPREADING_GRASS:
            return 0;
        case ElementType::JELLY:
            return 1;
        case ElementType::PAPER_LANTERN_LAMP:
            return 2;
        case ElementType::BLOCKER_COCOS:
            return 3;
        case ElementType::SIMPLE:
            return 1000;
        default:
            // Types not listed above come just ahead of plain pieces.
            return 999;
    }
}

}  // namespace

void LevelObjectiveAbstract::clear() {
    goalsList.clear();
    flyerGoalsList.clear();
}

void LevelObjectiveAbstract::setGoal(GoalDescriptor descriptor, int amount) {
    goalsList.emplace_back(descriptor, amount);
    // The pointers aim into goalsList, whose storage emplace_back() may move, so the whole flyer
    // list is built again.
    flyerGoalsList.clear();
    for (const LevelGoal& goal : goalsList) {
        // upper_bound puts a goal behind those of equal priority, so equals keep the order of
        // goalsList: SIMPLE, JELLY, JELLY becomes both JELLY goals in turn, then SIMPLE.
        const auto place =
            std::ranges::upper_bound(flyerGoalsList, GetFlyerGoalPriority(&goal), {}, GetFlyerGoalPriority);
        flyerGoalsList.insert(place, &goal);
    }
}

void LevelObjectiveAbstract::ResetGoalProgress() {
    for (LevelGoal& goal : goalsList) goal.ResetFact();
}

const LevelGoal* LevelObjectiveAbstract::FindGoal(const GoalDescriptor& descriptor) const {
    const auto goal = std::ranges::find_if(goalsList, [&](const LevelGoal& each) { return each.accepts(descriptor); });
    return goal == goalsList.end() ? nullptr : &*goal;
}

std::optional<GoalData> LevelObjectiveAbstract::MeasureGoal(const GoalDescriptor& descriptor) {
    for (LevelGoal& goal : goalsList) {
        // The first match takes the element, even when it is already full, so a second goal for
        // the same element gains nothing.
        if (goal.accepts(descriptor)) return UpdateGoal(goal);
    }
    return std::nullopt;
}

GoalData LevelObjectiveAbstract::UpdateGoal(LevelGoal& goal) {
    goal.AddFact(DELTA_RESULT);
    GoalData result = goal.ToGoalData();
    // Only the returned copy carries the delta; the stored goal keeps 0.
    result.delta = DELTA_RESULT;
    return result;
}

LevelObjectiveData LevelObjectiveAbstract::ToLevelObjectiveData() const {
    LevelObjectiveData data{objectiveType, {}};
    for (const LevelGoal& goal : goalsList) data.goals.push_back(goal.ToGoalData());
    return data;
}

bool LevelObjectiveBasket::checkOnCleared() const {
    // With no goals set this is true at once.
    return std::ranges::all_of(Goals(), [](const LevelGoal& goal) { return goal.GetRest() == 0; });
}

int LevelObjectiveBasket::getGoalRest(const GoalDescriptor& descriptor) const {
    const LevelGoal* goal = FindGoal(descriptor);
    return goal ? goal->GetRest() : -1;
}

}  // namespace quillo
