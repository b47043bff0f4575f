#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// The sun calendar, two cells by two, set in the floor.
class ElementCalendarView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void startDestroying() override;

private:
    engine::TemplateRef destroyEffect;
};

}  // namespace quillo
