/*
 * Binds the skeleton that the board's boosters share, and dresses the rainbow one in the skin of
 * its colour. Its destruction adds a burst at its own position before the inherited steps run.
 */
#include "board_view/elements/pieces/element_bomb_view.h"

#include "board_view/grid_view.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {

void ElementBombView::describe(engine::Fields& fields) {
    ElementViewAbstract::describe(fields);
    fields.field("skeletonGraphic", skeletonGraphic);
}

void ElementBombRainbowView::describe(engine::Fields& fields) {
    ElementBombView::describe(fields);
    fields.field("destroyEffect", destroyEffect);
}

void ElementBombRainbowView::startDestroying() {
    // Without a pool only the burst is lost.
    if (auto* bursts = gridView->GetElementDestroyViewPool(destroyEffect, 0)) bursts->Play(node().worldPosition());
    ElementBombView::startDestroying();
}

void ElementBombRainbowView::init(const ElementData& data) {
    // The rig's own names, in the order of ElementColor.
    constexpr const char* kSkins[] = {"", "red", "turqoise", "yellow", "pink", "green", "blue"};
    ElementBombView::init(data);
    // Colours 1 to 6 select a skin. For others the skeleton keeps its skin, and "idle" is not
    // started here.
    if (!skeletonGraphic || data.color <= 0 || data.color >= std::ssize(kSkins)) return;
    skeletonGraphic->setSkin(kSkins[data.color]);
    skeletonGraphic->play("idle", true);
}

}  // namespace quillo
