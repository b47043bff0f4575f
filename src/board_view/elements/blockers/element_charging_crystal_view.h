#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A coloured crystal, which glows once it is charged.
class ElementChargingCrystalView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void onFinishDestroying() override;

private:
    void setGlow(bool on);

    engine::Handle<engine::Node> psGlow;
};

}  // namespace quillo
