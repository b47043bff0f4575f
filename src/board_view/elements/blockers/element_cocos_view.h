#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A teddy bear whose template holds its picture. The pools show teddy bears with the plain piece's view instead.
class ElementCocosView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void startDestroying() override;

private:
    engine::TemplateRef destroyEffect;
};

}  // namespace quillo
