#include "board_view/elements/blockers/element_stone_rock_view.h"

#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {

void ElementStoneRockView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("skin", skin);
    fields.required("defaultSprite", defaultSprite);
    fields.field("spriteByCharge", spriteByCharge);
    fields.field("psDestroy", psDestroy);
}

void ElementStoneRockView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    showCharge(skin, spriteByCharge, data.charge);
}

void ElementStoneRockView::onChanged(const ElementData& data) {
    showCharge(skin, spriteByCharge, data.charge);
    playBurst(psDestroy);
    ElementSpecialView::onChanged(data);
}

void ElementStoneRockView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    if (skin) skin->setSprite(defaultSprite);
    playBurst(psDestroy);
    ElementSpecialView::startFlyingToGoal(goalView, goalData);
}

void ElementStoneRockView::startDestroying() {
    playBurst(psDestroy);
    ElementSpecialView::startDestroying();
}

}  // namespace quillo
