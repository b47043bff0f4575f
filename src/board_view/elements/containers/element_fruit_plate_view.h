#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A tray of six flower pots, which leave one for each hit in a random order. The tray goes with the last.
class ElementFruitPlateView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;

private:
    engine::Node& takeFruit();
    void dropFruitsBeyond(int count);
    void shake();

    engine::TemplateRef fruit;
    engine::Handle<engine::Node> content;
    engine::Handle<engine::Node> backdrop;
    std::vector<engine::Handle<engine::Node>> fruitList;
};

}  // namespace quillo
