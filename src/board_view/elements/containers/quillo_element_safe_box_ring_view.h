#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A ring from a safe. It reports when it has landed in the goal.
class QuilloElementSafeBoxRingView final : public ElementSpecialView {
public:
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;
};

}  // namespace quillo
