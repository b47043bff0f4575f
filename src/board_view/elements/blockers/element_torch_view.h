/*
 * Declares the torch's view, whose flames are nodes switched on and off together.
 */
#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A torch, with or without its flames.
class ElementTorchView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;

private:
    void setLit(bool lit);

    // Found by the template field of this name; with an empty list, lighting the torch shows only
    // the burst.
    std::vector<engine::Handle<engine::Node>> psFlames;
    engine::TemplateRef psLightUp;
};

}  // namespace quillo
