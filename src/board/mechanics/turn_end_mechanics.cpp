#include "board/mechanics/turn_end_mechanics.h"

#include <algorithm>

#include "board/elements/cycles/element_spider.h"
#include "board/elements/cycles/element_torch.h"
#include "board/elements/pieces/element_color_changing.h"

namespace quillo {

namespace {

void retainIfOnBoard(ElementChargeableAbstract& element) {
    if (element.Holder().IsValid()) element.retain();
}

bool isBurning(ElementAbstract* torch) {
    return torch->Holder().IsValid() && torch->asResistible()->GetCharge() == ElementTorch::LIT_CHARGE;
}

}  // namespace

bool MechanicColorChanging::onRetain() {
    forEachListed<ElementColorChanging>(std::mem_fn(&ElementColorChanging::retain));
    return true;
}

void MechanicColorChanging::onRelease() {
    forEachListed<ElementColorChanging>(std::mem_fn(&ElementColorChanging::release));
}

bool MechanicChargingFlower::onRetain() {
    forEachListed<ElementChargeableAbstract>(retainIfOnBoard);
    return true;
}

void MechanicChargingFlower::onRelease() {
    forEachListed<ElementChargeableAbstract>(std::mem_fn(&ElementChargeableAbstract::release));
}

bool MechanicPaperLanternLamp::onRetain() {
    forEachListed<ElementChargeableAbstract>(retainIfOnBoard);
    return true;
}

void MechanicPaperLanternLamp::onRelease() {
    forEachListed<ElementChargeableAbstract>(std::mem_fn(&ElementChargeableAbstract::release));
}

void MechanicTorch::onRelease() {
    torchClearingIsEnabled = std::ranges::all_of(Elements(), isBurning);
    forEachListed([](ElementAbstract& torch) { torch.clear(true); });
}

void MechanicCalendar::onRelease() {
    forEachListed([](ElementAbstract& calendar) { calendar.clear(true); });
}

void MechanicSpider::onRelease() {
    forEachListed<ElementSpider>(std::mem_fn(&ElementSpider::TryToMove));
}

}  // namespace quillo
