/*
 * Shows one or two chains over a held piece and snaps them in turn. The second breaks when the
 * charge falls to 0, the first when the cover is destroyed.
 */
#include "board_view/elements/covers/element_jelly_chain_view.h"

#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {

void ElementJellyChainView::describe(engine::Fields& fields) {
    ElementRetainAbstractView::describe(fields);
    fields.required("skeletonGraphic1", skeletonGraphic1);
    fields.required("skeletonGraphic2", skeletonGraphic2);
    fields.field("psSnap", psSnap);
}

void ElementJellyChainView::init(const ElementData& data) {
    ElementRetainAbstractView::init(data);
    // startDestroying leaves the first chain under the view's parent and hidden, so a view that is
    // used again must first take it back.
    skeletonGraphic1->node().setParent(&node(), engine::Keep::Local);
    skeletonGraphic1->node().setLocalPosition(Vec2(0));
    for (engine::Skeleton* chain : {skeletonGraphic1, skeletonGraphic2}) chain->clearTracks();
    skeletonGraphic1->node().setActive(true);
    // A positive charge means that a hit is left before the last, hence two chains.
    skeletonGraphic2->node().setActive(data.charge > 0);
}

void ElementJellyChainView::onChanged(const ElementData& data) {
    ElementRetainAbstractView::onChanged(data);
    // While charge is left, the base class's update is enough and no chain breaks.
    if (data.charge > 0) return;
    skeletonGraphic2->play("chain_break");
    playBurst(psSnap);
}

void ElementJellyChainView::startDestroying() {
    // Left on the board, so that it goes on falling when the view is gone.
    skeletonGraphic1->node().setParent(node().parent());
    skeletonGraphic1->play("chain_break")->completed.subscribe(tenancy(), [this] {
        skeletonGraphic1->node().setActive(false);
    });
    ElementRetainAbstractView::startDestroying();
}

}  // namespace quillo
