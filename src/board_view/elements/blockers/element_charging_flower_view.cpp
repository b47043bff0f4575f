/*
 * Turns changes of charge into opening and closing steps, with `charge_` as the step shown last: 2
 * is closed, 1 half open, 0 open.
 */
#include "board_view/elements/blockers/element_charging_flower_view.h"

#include "engine/resources/fields.h"

namespace quillo {
namespace {

enum Charge : int { kOpen, kHalfOpen, kClosed };
constexpr float kScale = 1.2f;

}  // namespace

void ElementChargingFlowerView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psPetal", psPetal);
}

void ElementChargingFlowerView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    // Starting from closed, a charge of 2 plays nothing, 1 plays "Open 1" and 0 plays "Open 2".
    charge_ = kClosed;
    SetCharge(data.charge);
    node().setLocalScale(kScale);
}

void ElementChargingFlowerView::onChanged(const ElementData& data) {
    // Compared before `SetCharge` overwrites `charge_`. Only opening throws petals.
    if (data.charge < charge_) playBurst(psPetal);
    SetCharge(data.charge);
    ElementSpecialView::onChanged(data);
}

void ElementChargingFlowerView::SetCharge(int newCharge) {
    if (newCharge < charge_) {
        if (newCharge == kHalfOpen) play("Open 1");
        if (newCharge == kOpen) play("Open 2");
    } else if (newCharge > charge_) {
        // The numbers pair the steps: "Close 1" undoes "Open 1", between 2 and 1, and "Close 2"
        // undoes "Open 2", between 1 and 0.
        if (newCharge == kClosed) play("Close 1");
        if (newCharge == kHalfOpen) play("Close 2");
    }
    charge_ = newCharge;
}

}  // namespace quillo
