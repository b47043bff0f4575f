/*
 * Moves a spider between neighbouring planks and keeps the two-way link between them. TryToMove()
 * asks FindPlankNextToCell() for one free plank, then releases the old plank before setting the
 * new one. A plank that is removed takes its spider with it, but one that breaks under a hit
 * leaves the spider in its cell.
 */
#include "board/elements/cycles/element_spider.h"

#include <utility>

#include "board/board.h"
#include "engine/base/random.h"

namespace quillo {

void ElementSpider::OnRemoveComplete() {
    if (plank) plank->releaseSpider();
    ElementResistibleAbstract::OnRemoveComplete();
}

void ElementSpider::TryToMove() {
    if (!plank || !plank->Holder().IsValid()) return;
    ElementSpiderPlank* from = plank;
    ElementSpiderPlank* to = FindPlankNextToCell(from->RC());
    if (!to || to->GetCharge() < from->GetCharge()) return;

    SetElementActive();
    // Must come before SetSpider(), or it would clear the plank pointer that SetSpider() has just
    // set.
    from->releaseSpider();
    to->SetSpider(*this);
    board.view->SwapSpiderBetweenPlanks(from->token(), to->token());
}

ElementSpiderPlank* ElementSpider::FindPlankNextToCell(CellRC rc) const {
    // A stronger plank puts those seen before it out of the draw; weaker ones seen after it stay in.
    std::array<ElementSpiderPlank*, Grid::Directions.size()> planks{};
    int count = 0;
    int strongest = 0;
    for (const CellRC step : Grid::Directions) {
        auto* next = dynamic_cast<ElementSpiderPlank*>(board.grid.getTopElement(rc + step));
        if (!next || next->GetSpider()) continue;
        // Charges 1, 2, 1 met in that order leave the 2 and the last 1 in the draw; if the 1 is
        // drawn, a spider on a plank of charge 2 stays.
        if (next->GetCharge() > strongest) {
            strongest = next->GetCharge();
            count = 0;
        }
        planks[count++] = next;
    }
    return count > 0 ? planks[engine::random().range(0, count)] : nullptr;
}

ElementData ElementSpiderPlank::toElementData() const {
    ElementData data = ElementResistibleAbstract::toElementData();
    if (spider) data.child = spider->toElementData();
    return data;
}

void ElementSpiderPlank::OnRemoveComplete() {
    ElementResistibleAbstract::OnRemoveComplete();
    // Unlinked before deletion, so the spider no longer points at this plank.
    board.grid.DeleteElement(releaseSpider());
}

void ElementSpiderPlank::SetSpider(ElementSpider& newSpider) {
    if (spider) return;
    spider = &newSpider;
    spider->plank = this;
    board.grid.AddElement(spider);
}

ElementSpider* ElementSpiderPlank::releaseSpider() {
    if (spider) spider->plank = nullptr;
    return std::exchange(spider, nullptr);
}

void ElementSpiderPlank::resist(IElement* activator) {
    if (!spider || GetCharge() > 0) return ElementResistibleAbstract::resist(activator);
    giveWayTo(releaseSpider());
    board.view->ClearElement(token(), std::nullopt);
}

}  // namespace quillo
