#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A bush that loses its fence, then its flowers, then its leaves.
class ElementBushView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;

private:
    engine::TemplateRef psFenceDestroy;
    engine::TemplateRef psFlowerBushDestroy;
    engine::TemplateRef psBushDestroy;
};

}  // namespace quillo
