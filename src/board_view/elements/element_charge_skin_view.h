#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// An element whose picture shows how many hits it has left.
///
/// Template fields: `skin`, `spriteByCharge`.
class ElementChargeSkinView : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

protected:
    engine::Handle<engine::Image> skin;
    std::vector<engine::SpriteRef> spriteByCharge;
};

}  // namespace quillo
