#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A soap bubble: waiting on a sponge, in flight, or around a piece.
class ElementBubbleView final : public ElementSpecialView {
public:
    enum class Stage { IDLE_ON_SPONGE, IDLE_ON_ELEMENT, ATTACH_TO_ELEMENT };

    void SetStage(Stage stage);
    /// Flies to the cell, and reports on landing.
    void Move(CellHolder targetHolder);

    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void startDestroying() override;
    void OnAttachedToElement() override;

private:
    void fly(CellHolder targetHolder);

    engine::TemplateRef psPop;
};

}  // namespace quillo
