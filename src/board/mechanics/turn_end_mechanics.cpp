/*
 * Implements the turn hooks of several mechanics, mostly by passing one call on to each listed
 * element. Where onRetain is overridden it marks the elements and returns true, and onRelease
 * later lets them act. Torches and spiders add rules of their own: a shared test over all torches,
 * and a draw among neighbouring planks.
 */
#include "board/mechanics/turn_end_mechanics.h"

#include <algorithm>

#include "board/board.h"
#include "board/elements/blockers/element_torch.h"
#include "board/elements/creatures/element_color_changing.h"
#include "board/elements/creatures/element_spider.h"
#include "engine/base/random.h"

namespace quillo {

namespace {

// An element without a valid holder is left unmarked, though onRelease still calls release() on
// it.
void retainIfOnBoard(ElementChargeableAbstract& element) {
    if (element.Holder().IsValid()) element.retain();
}

// A torch without a valid holder counts as not burning, and so holds back the answer for all the
// others.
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

bool MechanicTorch::CheckAllTorchesAreBurning() const {
    // True for an empty list as well, since all_of finds nothing that fails.
    return std::ranges::all_of(Elements(), isBurning);
}

void MechanicTorch::onRelease() {
    // Settled once before the loop, so isClearingEnabled() gives the same answer while each torch
    // is cleared, whatever clearing does to the charges.
    torchClearingIsEnabled = CheckAllTorchesAreBurning();
    forEachListed([](ElementAbstract& torch) { torch.clear(true); });
}

void MechanicCalendar::onRelease() {
    forEachListed([](ElementAbstract& calendar) { calendar.clear(true); });
}

ElementSpiderPlank* MechanicSpider::CreateSpiderPlank(int charge) {
    return static_cast<ElementSpiderPlank*>(board.creator.createResistibleElement(ElementType::SPIDER_PLANK, charge));
}

ElementSpiderPlank* MechanicSpider::FindPlankNextToCell(CellHolder holder) const {
    // A stronger plank puts those seen before it out of the draw; weaker ones seen after it stay in.
    std::vector<ElementSpiderPlank*> planks;
    const auto consider = [&planks](IElement& element) {
        auto* plank = dynamic_cast<ElementSpiderPlank*>(&element);
        // The cast gives null for neighbours that are not planks; planks that already carry a
        // spider are passed over too.
        if (!plank || plank->GetSpider()) return;
        // The front is the strongest plank so far. Charges met as 1, 3, 2 leave 3 and 2 in the
        // draw, while 3, 2, 1 leave all three.
        if (!planks.empty() && plank->GetCharge() > planks.front()->GetCharge()) planks.clear();
        planks.push_back(plank);
    };
    board.grid.AcceptNextToCell(consider, holder);
    // The upper bound is exclusive, so the draw is a valid index. The empty case is answered
    // first, as it has nothing to draw from.
    return planks.empty() ? nullptr : planks[engine::random().range(0, static_cast<int>(planks.size()))];
}

void MechanicSpider::onRelease() {
    forEachListed<ElementSpider>(std::mem_fn(&ElementSpider::TryToMove));
}

}  // namespace quillo
