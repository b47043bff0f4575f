/*
 * Flies a bubble to a cell, where it either becomes the container of the piece or deletes itself.
 */
#include "board/elements/spreaders/element_bubble.h"

#include <utility>

#include "board/board.h"

namespace quillo {

void ElementBubble::onInstantiated() {
    ElementAbstract::onInstantiated();
    targetHolder = CellHolder::Undefined;
}

bool ElementBubble::onHit(const HitSender&) {
    clear(true);
    return true;
}

void ElementBubble::Fly(Token spongeToken, CellHolder target) {
    if (IsActive()) return;
    // Only registers the bubble; this call gives it no cell.
    board.grid.AddElement(this);
    SetElementActive();
    targetHolder = target;
    board.view->SpreadBubble(spongeToken, toElementData(), target);
}

void ElementBubble::OnActiveChanged() {
    // Only the end of a flight passes: the bubble is passive again and still has a target.
    if (IsActive() || !targetHolder.IsValid()) return;

    // The exchange ends the flight, so a later return to passive does not wrap a second piece.
    IElement* piece = board.grid.getElement(std::exchange(targetHolder, CellHolder::Undefined));
    if (piece && piece->Type() == ElementType::SIMPLE && piece->IsPassive() && !piece->GetContainer()) {
        piece->SetElementActive();
        piece->SetContainer(this);
        piece->CompleteChange();
    } else {
        board.grid.DeleteElement(this);
        board.view->DeleteElement(token());
    }
}

}  // namespace quillo
