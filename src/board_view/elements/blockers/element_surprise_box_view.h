#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A gift box. It reports at once, and bursts open over what was in it.
class ElementSurpriseBoxView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    bool Remove() override;

private:
    engine::Routine burstOpen();

    engine::TemplateRef psSurpriseBoxDestroy;
};

}  // namespace quillo
