/*
 * Spider and plank point at each other, and SetSpider() and releaseSpider() change both ends
 * together. A hop moves that link to the plank the mechanic finds, and a plank that breaks at zero
 * charge gives its cell to the spider.
 */
#include "board/elements/creatures/element_spider.h"

#include <utility>

#include "board/board.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

void ElementSpider::OnRemoveComplete() {
    if (plank) plank->releaseSpider();
    ElementResistibleAbstract::OnRemoveComplete();
}

void ElementSpider::TryToMove() {
    if (!plank || !plank->Holder().IsValid()) return;
    // Kept in a local because releaseSpider() sets the spider's plank to null.
    ElementSpiderPlank* from = plank;
    ElementSpiderPlank* to = board.mechanics->spider.FindPlankNextToCell(from->Holder());
    // From a plank of charge 2, one of charge 1 is refused and one of 2 accepted.
    if (!to || to->GetCharge() < from->GetCharge()) return;

    SetElementActive();
    from->releaseSpider();
    to->SetSpider(*this);
    board.view->SwapSpiderBetweenPlanks(from->token(), to->token());
}

ElementData ElementSpiderPlank::toElementData() const {
    ElementData data = ElementResistibleAbstract::toElementData();
    if (spider) data.child = spider->toElementData();
    return data;
}

void ElementSpiderPlank::OnRemoveComplete() {
    ElementResistibleAbstract::OnRemoveComplete();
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
    // An empty plank goes the usual way even at zero.
    if (!spider || GetCharge() > 0) return ElementResistibleAbstract::resist(activator);
    giveWayTo(releaseSpider());
    board.view->ClearElement(token(), std::nullopt);
}

}  // namespace quillo
