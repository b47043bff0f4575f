#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// The waffle maker. Each hit makes a waffle, and is reported when that sets off for the goal.
class ElementDrumView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;

private:
    std::vector<engine::SpriteRef> sprNotes;
    engine::TemplateRef psSteam;
};

}  // namespace quillo
