/*
 * Shows the remaining layers by switching two planks on and off, with a burst for each change and
 * for the end. The bursts alternate: going from charge 2 to 1 plays light, from 1 to 0 plays dark,
 * and destroying plays light again.
 */
#include "board_view/elements/creatures/element_spider_plank_view.h"

#include "engine/resources/fields.h"

namespace quillo {

void ElementSpiderPlankView::describe(engine::Fields& fields) {
    ElementRetainAbstractView::describe(fields);
    // ResetView uses both planks without a check, so they are required, unlike the bursts.
    fields.required("gPlank2", gPlank2);
    fields.required("gPlank3", gPlank3);
    fields.field("psLight", psLight);
    fields.field("psDark", psDark);
}

void ElementSpiderPlankView::init(const ElementData& data) {
    ElementRetainAbstractView::init(data);
    ResetView(data.charge);
}

void ElementSpiderPlankView::onChanged(const ElementData& data) {
    ResetView(data.charge);
    playBurst(data.charge % 2 != 0 ? psLight : psDark);
    ElementRetainAbstractView::onChanged(data);
}

void ElementSpiderPlankView::onFinishDestroying() {
    playBurst(psLight);
    ElementRetainAbstractView::onFinishDestroying();
}

void ElementSpiderPlankView::ResetView(int charge) {
    gPlank2->setActive(charge >= 1);
    gPlank3->setActive(charge >= 2);
}

}  // namespace quillo
