#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A geyser, two cells by two, whose jet rises with each hit until it throws boosters over the board.
class ElementGeyserView final : public ElementSpecialView {
public:
    /// From the start of an eruption to the moment when the boosters leave.
    static constexpr float kEruptionDelay = 0.75f;

    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

private:
    engine::TemplateRef psFewer;
    engine::TemplateRef psMore;
    engine::Handle<engine::ParticleSystem> psSmoke;
};

}  // namespace quillo
