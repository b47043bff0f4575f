/*
 * Shows the sprite whose index is the charge, at init and on each change; a charge outside the
 * list keeps the current picture.
 */
#include "board_view/elements/element_charge_skin_view.h"

#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {

void ElementChargeSkinView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("skin", skin);
    fields.field("spriteByCharge", spriteByCharge);
}

void ElementChargeSkinView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    showCharge(skin, spriteByCharge, data.charge);
}

void ElementChargeSkinView::onChanged(const ElementData& data) {
    // The picture is set first, as the base call reports.
    showCharge(skin, spriteByCharge, data.charge);
    ElementSpecialView::onChanged(data);
}

}  // namespace quillo
