#include "board/elements/containers/quillo_element_safe_box.h"

#include "board/board.h"

namespace quillo {

void QuilloElementSafeBox::discharge(ElementData& change) {
    change.custom = giveUnit(board, *board.creator.getElementInstance(ElementType::SAFEBOX_RING), "Safebox-Hits-Ring");
}

}  // namespace quillo
