#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A round-cornered piece of carpet, whose corners are filled in on the sides where it meets another.
class ElementSpreadingGrassView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

private:
    void updateCornersOnSide(int knitSide);

    engine::Handle<engine::Node> cornerTL;
    engine::Handle<engine::Node> cornerTR;
    engine::Handle<engine::Node> cornerBL;
    engine::Handle<engine::Node> cornerBR;
};

}  // namespace quillo
