/*
 * Remembers in clear() that a bee was cleared, so that its removal can lay honey on the substate
 * layer of its last cell.
 */
#include "board/elements/pieces/element_bee.h"

#include <utility>

#include "board/board.h"

namespace quillo {

void ElementBee::clear(bool visible) {
    if (InState() || IsPooled()) return;
    wasCleared = true;
    ElementMatchableAbstract::clear(visible);
}

void ElementBee::OnRemoveComplete() {
    ElementMatchableAbstract::OnRemoveComplete();

    const CellHolder floor{LastHolder().rc, ElementLayer::SUBSTATE};
    // The exchange comes first, so the flag is reset even when no honey can be laid.
    if (!std::exchange(wasCleared, false) || !floor.IsValid() || board.grid.getElement(floor)) return;
    IElement* honey = board.creator.getElementInstance(ElementType::BEE_HONEY);
    board.grid.setElement(honey, floor);
    board.view->onElementCreatingStart(honey->toElementData());
}

}  // namespace quillo
