#pragma once

#include "board_view/elements/element_view_abstract.h"

namespace quillo {

namespace engine {
class Skeleton;
}

/// A booster that lies on the board. Template field: `skeletonGraphic`.
class ElementBombView : public ElementViewAbstract {
public:
    void describe(engine::Fields& fields) override;

protected:
    engine::Handle<engine::Skeleton> skeletonGraphic;
};

/// The super colour, which wears the colour that it will clear.
class ElementBombRainbowView final : public ElementBombView {
public:
    void init(const ElementData& data) override;
};

}  // namespace quillo
