/*
 * Keeps in each grass piece a set of bits for the sides on which it is knitted to a neighbour, and
 * gives them out as the charge in its data.
 */
#include "board/elements/substates/element_spreading_grass.h"

#include <utility>

#include "board/board.h"

namespace quillo {

void ElementSpreadingGrass::onInstantiated() {
    ElementAbstract::onInstantiated();
    knitSide = KnitSide::NONE;
    isModified = false;
}

ElementData ElementSpreadingGrass::toElementData() const {
    ElementData data = ElementAbstract::toElementData();
    data.charge = knitSide;
    return data;
}

bool ElementSpreadingGrass::SetCellHolder(CellHolder holder) {
    if (!ElementAbstract::SetCellHolder(holder)) return false;
    UpdateKnitSide();
    return true;
}

void ElementSpreadingGrass::UpdateKnitSide() {
    struct Seam {
        CellRC step;
        int own;
        int theirs;
    };
    static constexpr Seam kSeams[] = {
        {{-1, 0}, KnitSide::TOP, KnitSide::BOTTOM},
        {{1, 0}, KnitSide::BOTTOM, KnitSide::TOP},
        {{0, -1}, KnitSide::LEFT, KnitSide::RIGHT},
        {{0, 1}, KnitSide::RIGHT, KnitSide::LEFT},
    };
    for (const Seam& seam : kSeams) {
        // Both pieces are updated at once: grass placed at (2,3) with grass at (1,3) gets TOP, and
        // that neighbour gets BOTTOM.
        auto* neighbour = dynamic_cast<ElementSpreadingGrass*>(board.grid.getElement(RC() + seam.step, Layer()));
        if (!neighbour) continue;
        knitSide |= seam.own;
        neighbour->knitSide |= seam.theirs;
        // Only the neighbour is marked, not the piece being placed.
        neighbour->isModified = true;
    }
}

void ElementSpreadingGrass::CompleteChange() {
    // Without a mark the call stops here; one mark lets one call through.
    if (std::exchange(isModified, false)) ElementAbstract::CompleteChange();
}

}  // namespace quillo
