#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A floor tile: dark with two hits to go, light with one.
class ElementJellyView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;

private:
    engine::Handle<engine::Image> skin;
    std::vector<engine::SpriteRef> spriteByCharge;
    engine::TemplateRef psDestroy;
};

}  // namespace quillo
