/*
 * Treats the element's charge as a set of KnitSide bits and turns on the corner nodes that touch
 * those sides.
 */
#include "board_view/elements/floors/element_spreading_grass_view.h"

#include "engine/resources/fields.h"

namespace quillo {

void ElementSpreadingGrassView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.required("cornerTL", cornerTL);
    fields.required("cornerTR", cornerTR);
    fields.required("cornerBL", cornerBL);
    fields.required("cornerBR", cornerBR);
}

void ElementSpreadingGrassView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    // Updates only ever turn corners on, so a reused view has to start with all four off.
    for (engine::Node* corner : {cornerTL, cornerTR, cornerBL, cornerBR}) corner->setActive(false);
    updateCornersOnSide(data.charge);
}

void ElementSpreadingGrassView::onChanged(const ElementData& data) {
    ElementSpecialView::onChanged(data);
    updateCornersOnSide(data.charge);
}

void ElementSpreadingGrassView::updateCornersOnSide(int knitSide) {
    // Either adjoining side is enough: TOP alone turns on both top corners, and TOP with LEFT
    // turns on all but the bottom right.
    if (knitSide & (KnitSide::TOP | KnitSide::LEFT)) cornerTL->setActive(true);
    if (knitSide & (KnitSide::TOP | KnitSide::RIGHT)) cornerTR->setActive(true);
    if (knitSide & (KnitSide::BOTTOM | KnitSide::LEFT)) cornerBL->setActive(true);
    if (knitSide & (KnitSide::BOTTOM | KnitSide::RIGHT)) cornerBR->setActive(true);
}

}  // namespace quillo
