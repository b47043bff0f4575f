/*
 * Placing or lighting a torch retains the shared torch mechanic, and that mechanic decides whether
 * a torch can be cleared.
 */
#include "board/elements/blockers/element_torch.h"

#include "board/board.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

bool ElementTorch::SetCellHolder(CellHolder holder) {
    if (!ElementResistibleAbstract::SetCellHolder(holder)) return false;
    board.mechanics->torch.retain();
    return true;
}

bool ElementTorch::canClear() const {
    return board.mechanics->torch.isClearingEnabled();
}

void ElementTorch::resist(IElement*) {
    // A burning torch does not retain it again.
    if (GetCharge() == LIT_CHARGE) return SetActionComplete();
    SetCharge(LIT_CHARGE);
    board.mechanics->torch.retain();
}

}  // namespace quillo
