#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A water lily that opens a step with each hit, and closes a step in a turn without one.
class ElementChargingFlowerView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

private:
    void SetCharge(int newCharge);

    engine::TemplateRef psPetal;
    int charge_ = 0;
};

}  // namespace quillo
