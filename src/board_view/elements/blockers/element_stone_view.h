#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A stone that loses its iron bands, cracks and crumbles, one step for each hit.
class ElementStoneView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;

private:
    engine::TemplateRef psStoneDestroy;
};

}  // namespace quillo
