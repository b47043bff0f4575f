/*
 * Puts the debris beside the cage under the same parent, so it does not go when the cage's node
 * does.
 */
#include "board_view/elements/covers/element_cage_view.h"

#include "engine/scene/node.h"

namespace quillo {

void ElementCageView::startDestroying() {
    engine::instantiate("prefab/cage-destroy", node().parent()).setLocalPosition(node().localPosition());
    ElementRetainAbstractView::startDestroying();
}

}  // namespace quillo
