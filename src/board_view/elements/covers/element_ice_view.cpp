/*
 * Puts the snow burst beside the ice under the same parent, so it outlasts the ice's own node.
 */
#include "board_view/elements/covers/element_ice_view.h"

#include "engine/scene/node.h"

namespace quillo {

void ElementIceView::startDestroying() {
    engine::instantiate("prefab/snow-destroy", node().parent()).setLocalPosition(node().localPosition());
    ElementRetainAbstractView::startDestroying();
}

}  // namespace quillo
