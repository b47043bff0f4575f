#pragma once

#include "board_view/elements/element_view_abstract.h"
#include "engine/resources/template.h"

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

/// The super colour, which wears the colour that it will clear. Template field: `destroyEffect`, a burst.
class ElementBombRainbowView final : public ElementBombView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    /// Reports at once.
    void startDestroying() override;

private:
    engine::TemplateRef destroyEffect;
};

}  // namespace quillo
