#include "board_view/elements/floors/element_jelly_view.h"

#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {

void ElementJellyView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("skin", skin);
    fields.field("spriteByCharge", spriteByCharge);
    fields.field("psDestroy", psDestroy);
}

void ElementJellyView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    showCharge(skin, spriteByCharge, data.charge);
}

void ElementJellyView::onChanged(const ElementData& data) {
    showCharge(skin, spriteByCharge, data.charge);
    playBurst(psDestroy);
    ElementSpecialView::onChanged(data);
}

void ElementJellyView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    showCharge(skin, spriteByCharge, 0);
    ElementSpecialView::startFlyingToGoal(goalView, goalData);
}

}  // namespace quillo
