#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A steel plate, which only a booster breaks.
class QuilloElementSteelPlateView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void startDestroying() override;

private:
    engine::TemplateRef psDestroy;
};

}  // namespace quillo
