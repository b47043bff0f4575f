#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/goals/level_goal.h"

namespace quillo {

/// Owns the goals of a level, counts collected elements into them and says when the level is won.
class LevelObjectiveInterface {
public:
    virtual ~LevelObjectiveInterface() = default;

    /// Whether the level is won.
    virtual bool checkOnCleared() const = 0;
    /// How many such elements are still wanted: 0 for a goal that is met, -1 when no goal counts them.
    virtual int getGoalRest(const GoalDescriptor& descriptor) const = 0;

    void clear();
    void setGoal(GoalDescriptor descriptor, int amount);
    void ResetGoalProgress();

    std::span<const LevelGoal> Goals() const { return goalsList; }
    /// The first goal that counts such an element, or null.
    const LevelGoal* FindGoal(const GoalDescriptor& descriptor) const;
    /// The goals in the order in which a flyer looks for targets.
    std::span<const LevelGoal* const> GetFlyerGoals() const { return flyerGoalsList; }

    /// Counts one element. Gives the goal's new state, or nothing when no goal counts the element.
    std::optional<GoalData> MeasureGoal(const GoalDescriptor& descriptor);
    LevelObjectiveData ToLevelObjectiveData() const;

protected:
    explicit LevelObjectiveInterface(ObjectiveType type) : objectiveType(type) {}
    LevelObjectiveInterface(const LevelObjectiveInterface&) = delete;
    LevelObjectiveInterface& operator=(const LevelObjectiveInterface&) = delete;

private:
    ObjectiveType objectiveType;
    std::vector<LevelGoal> goalsList;
    std::vector<const LevelGoal*> flyerGoalsList;
};

/// The objective that is met once every goal has been collected in full.
class LevelObjectiveBasket final : public LevelObjectiveInterface {
public:
    LevelObjectiveBasket() : LevelObjectiveInterface(ObjectiveType::BASKET) {}

    bool checkOnCleared() const override;
    int getGoalRest(const GoalDescriptor& descriptor) const override;
};

}  // namespace quillo
