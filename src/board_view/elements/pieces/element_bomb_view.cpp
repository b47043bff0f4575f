#include "board_view/elements/pieces/element_bomb_view.h"

#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {

void ElementBombView::describe(engine::Fields& fields) {
    ElementViewAbstract::describe(fields);
    fields.field("skeletonGraphic", skeletonGraphic);
}

void ElementBombRainbowView::init(const ElementData& data) {
    // The rig's own names, in the order of ElementColor.
    constexpr const char* kSkins[] = {"", "red", "turqoise", "yellow", "pink", "green", "blue"};
    ElementBombView::init(data);
    if (!skeletonGraphic || data.color <= 0 || data.color >= std::ssize(kSkins)) return;
    skeletonGraphic->setSkin(kSkins[data.color]);
    skeletonGraphic->play("idle", true);
}

}  // namespace quillo
