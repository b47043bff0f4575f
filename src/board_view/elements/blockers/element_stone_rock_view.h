#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A key frozen in ice, which thins with every hit. The bare key flies into the goal.
class ElementStoneRockView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;
    void startDestroying() override;

private:
    engine::Handle<engine::Image> skin;
    engine::SpriteRef defaultSprite;
    std::vector<engine::SpriteRef> spriteByCharge;
    engine::TemplateRef psDestroy;
};

}  // namespace quillo
