/*
 * Switches the flames by the charge, where 0 means lit.
 */
#include "board_view/elements/blockers/element_torch_view.h"

#include "engine/resources/fields.h"

namespace quillo {
namespace {

constexpr int kLit = 0;

}  // namespace

void ElementTorchView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psFlames", psFlames);
    fields.field("psLightUp", psLightUp);
}

void ElementTorchView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    setLit(data.charge == kLit);
}

void ElementTorchView::onChanged(const ElementData& data) {
    // A negative charge leaves the flames as they are.
    if (data.charge >= 0) setLit(data.charge == kLit);
    // The burst marks a change to lit; `init` shows a burning torch without it.
    if (data.charge == kLit) playBurst(psLightUp);
    ElementSpecialView::onChanged(data);
}

void ElementTorchView::startDestroying() {
    // Put out first, as the view finishes in the same call and waits for no burst.
    setLit(false);
    onFinishDestroying();
}

void ElementTorchView::setLit(bool lit) {
    for (engine::Node* flame : psFlames) flame->setActive(lit);
}

}  // namespace quillo
