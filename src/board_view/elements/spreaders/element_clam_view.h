#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A clam. A hit opens it; it snaps shut again once its pearls have left.
class ElementClamView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

private:
    void ResetView(int charge);

    engine::TemplateRef psHit;
    int lastCharge = 0;
};

}  // namespace quillo
