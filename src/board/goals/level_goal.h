#pragma once

#include "board/goals/goal_data.h"

namespace quillo {

/// One goal of a level with its progress.
class LevelGoal {
public:
    LevelGoal(GoalDescriptor descriptor, int amount) : data{Token::create(), descriptor, amount} {}

    Token token() const { return data.token; }
    const GoalDescriptor& descriptor() const { return data.descriptor; }

    /// Whether this goal counts such an element. The colour matters only for plain pieces, the charge never.
    bool accepts(const GoalDescriptor& element) const;

    int GetRest() const { return data.fact < data.plan ? data.plan - data.fact : 0; }
    void AddFact(int value) { data.fact += value; }
    void ResetFact() { data.fact = 0; }
    GoalData ToGoalData() const { return data; }

private:
    GoalData data;
};

}  // namespace quillo
