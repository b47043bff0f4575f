#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A chest. One hit wakes it; the next opens it, and a gem rises and flies into the goal. A new view shows it asleep,
/// whatever its charge.
class ElementChestView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void onChanged(const ElementData& data) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;

private:
    engine::TemplateRef stuff;
    engine::TemplateRef psHit;
};

}  // namespace quillo
