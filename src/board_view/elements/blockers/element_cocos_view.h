#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A teddy bear whose template, "element-cocos-view", holds its picture. The pools show teddy bears with the plain
/// piece's view instead, so only a template that names this view draws one with it.
class ElementCocosView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void startDestroying() override;

private:
    engine::TemplateRef destroyEffect;
};

}  // namespace quillo
