/*
 * Turns hits into lost charges and, once the charge is 0, into a clear. onHit picks out the hits
 * that count and hands their activator to resist, which here changes the charge, clears the
 * element or turns it passive. ElementChargeableAbstract adds a hold whose hooks run once, however
 * often it is asked for in a row.
 */
#include "board/elements/element_resistible_abstract.h"

#include <algorithm>
#include <utility>

#include "board/board.h"

namespace quillo {

void ElementResistibleAbstract::onInstantiated() {
    ElementAbstract::onInstantiated();
    charge = maxCharge;
}

void ElementResistibleAbstract::initCharge(int value) {
    charge = std::clamp(value, 0, maxCharge);
}

ElementData ElementResistibleAbstract::toElementData() const {
    ElementData data = ElementAbstract::toElementData();
    data.charge = GetCharge();
    return data;
}

bool ElementResistibleAbstract::onHit(const HitSender& sender) {
    if (sender.booster) {
        resist(sender.element);
    } else if (sender.matches && sender.matches->Success()) {
        resist(sender.matches->front());
    } else {
        return false;
    }
    return true;
}

// With a maximum of 1, the first hit brings the charge from 1 to 0 and the second clears.
void ElementResistibleAbstract::resist(IElement*) {
    if (GetCharge() > 0) {
        SetCharge(GetCharge() - 1);
    } else if (canClear()) {
        clear(true);
    } else {
        // onHit claims the hit, so a refused clear must end the activity here.
        SetActionComplete();
    }
}

// Takes the value as it is, without the clamp of initCharge.
void ElementResistibleAbstract::SetCharge(int newCharge) {
    charge = newCharge;
    SetElementActive();
    CompleteChange();
}

std::optional<ElementColor> ElementResistibleAbstract::colorOf(IElement* activator) {
    const IElementColorable* colored = activator ? activator->asColorable() : nullptr;
    return colored ? std::optional(colored->Color()) : std::nullopt;
}

bool ElementResistibleAbstract::throwIntoGoal() {
    const std::optional<GoalData> goal = board.MeasureGoal(goalDescriptor(), false);
    if (goal) board.view->ThrowElementIntoGoal(token(), *goal);
    return goal.has_value();
}

void ElementChargeableAbstract::onInstantiated() {
    ElementResistibleAbstract::onInstantiated();
    // Reset directly, so onRelease isn't called for a life that has ended.
    isRetained = false;
}

void ElementChargeableAbstract::retain() {
    if (!std::exchange(isRetained, true)) onRetain();
}

void ElementChargeableAbstract::release() {
    if (std::exchange(isRetained, false)) onRelease();
}

}  // namespace quillo
