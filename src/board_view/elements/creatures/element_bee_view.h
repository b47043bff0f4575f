#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A bee, which buzzes every few seconds.
class ElementBeeView final : public ElementSpecialView {
public:
    void init(const ElementData& data) override;

private:
    void scheduleIdle();
};

}  // namespace quillo
