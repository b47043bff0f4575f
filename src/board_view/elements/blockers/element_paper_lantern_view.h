#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A paper lantern, lit or dark. All its colours look alike.
class ElementPaperLanternView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

private:
    engine::TemplateRef psLightUp;
};

}  // namespace quillo
