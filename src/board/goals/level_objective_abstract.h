#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/goals/level_goal.h"

namespace quillo {

/// The goals of a level: it counts collected elements into them and says when the level is won.
class LevelObjectiveInterface {
public:
    virtual ~LevelObjectiveInterface() = default;

    /// Whether the level is won.
    virtual bool checkOnCleared() const = 0;
    /// How many such elements are still wanted: 0 for a goal that is met, -1 when no goal counts them.
    virtual int getGoalRest(const GoalDescriptor& descriptor) const = 0;

    virtual void clear() = 0;
    virtual void setGoal(GoalDescriptor descriptor, int amount) = 0;
    virtual void ResetGoalProgress() = 0;

    virtual std::span<const LevelGoal> Goals() const = 0;
    /// The first goal that counts such an element, or null.
    virtual const LevelGoal* FindGoal(const GoalDescriptor& descriptor) const = 0;
    /// The goals in the order in which a flyer looks for targets.
    virtual std::span<const LevelGoal* const> GetFlyerGoals() const = 0;

    /// Counts one element. Gives the goal's new state, or nothing when no goal counts the element.
    virtual std::optional<GoalData> MeasureGoal(const GoalDescriptor& descriptor) = 0;
    virtual LevelObjectiveData ToLevelObjectiveData() const = 0;
};

/// Owns the goals and their progress. What wins the level is left to each kind of objective.
class LevelObjectiveAbstract : public LevelObjectiveInterface {
public:
    /// What one collected element adds to its goal.
    static constexpr int DELTA_RESULT = 1;

    LevelObjectiveAbstract(const LevelObjectiveAbstract&) = delete;
    LevelObjectiveAbstract& operator=(const LevelObjectiveAbstract&) = delete;

    void clear() final;
    void setGoal(GoalDescriptor descriptor, int amount) final;
    void ResetGoalProgress() final;
    std::span<const LevelGoal> Goals() const final { return goalsList; }
    const LevelGoal* FindGoal(const GoalDescriptor& descriptor) const final;
    std::span<const LevelGoal* const> GetFlyerGoals() const final { return flyerGoalsList; }
    std::optional<GoalData> MeasureGoal(const GoalDescriptor& descriptor) final;
    LevelObjectiveData ToLevelObjectiveData() const final;

protected:
    explicit LevelObjectiveAbstract(ObjectiveType type) : objectiveType(type) {}

private:
    static GoalData UpdateGoal(LevelGoal& goal);

    ObjectiveType objectiveType;
    std::vector<LevelGoal> goalsList;
    std::vector<const LevelGoal*> flyerGoalsList;
};

/// The objective that is met once every goal has been collected in full.
class LevelObjectiveBasket final : public LevelObjectiveAbstract {
public:
    LevelObjectiveBasket() : LevelObjectiveAbstract(ObjectiveType::BASKET) {}

    bool checkOnCleared() const override;
    int getGoalRest(const GoalDescriptor& descriptor) const override;
};

}  // namespace quillo
