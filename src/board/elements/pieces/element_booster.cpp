/*
 * Turns hits on boosters into commands of the board, which get the piece, its activator and
 * perhaps a cell.
 */
#include "board/elements/pieces/element_booster.h"

#include "board/board.h"

namespace quillo {

bool ElementBoosterAbstract::onHit(const HitSender& sender) {
    if (sender.matches) return false;
    activate(nullptr, std::nullopt);
    return true;
}

void ElementBoosterAbstract::activate(IElement* activator, std::optional<CellRC> rc) {
    if (!InState() && !IsPooled()) board.boosterCommand->activate(*this, activator, rc);
}

void ElementBoosterSuperColor::onInstantiated() {
    ElementBoosterAbstract::onInstantiated();
    // A colour is drawn anew at each instantiation.
    SetColor(board.creator.RandomColor());
}

ElementData ElementBoosterSuperColor::toElementData() const {
    ElementData data = ElementBoosterAbstract::toElementData();
    data.color = static_cast<int>(Color());
    return data;
}

void ElementBoosterSuperColor::activate(IElement* activator, std::optional<CellRC>) {
    // The cell is dropped: this command gets nullopt whatever the caller passed.
    if (!InState() && !IsPooled()) board.superColorCommand->activate(*this, activator, std::nullopt);
}

}  // namespace quillo
