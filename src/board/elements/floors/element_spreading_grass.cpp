/*
 * Keeps track of the sides on which grass tiles touch. Placing a tile updates it and its
 * neighbours together, and the neighbours stay marked as modified until CompleteChange tells the
 * view.
 */
#include "board/elements/floors/element_spreading_grass.h"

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
    isModified = false;  // Its first snapshot has these sides already.
    return true;
}

void ElementSpreadingGrass::AddKnitSide(int side) {
    // Sides only add up during a life; onInstantiated is what empties them.
    knitSide |= side;
    isModified = true;
}

void ElementSpreadingGrass::UpdateKnitSide() {
    struct Seam {
        CellRC step;
        int own;
        int theirs;
    };
    // With a neighbour one row up, at step {-1, 0}, this tile gains TOP and the neighbour gains
    // BOTTOM.
    static constexpr Seam kSeams[] = {
        {{-1, 0}, KnitSide::TOP, KnitSide::BOTTOM},
        {{1, 0}, KnitSide::BOTTOM, KnitSide::TOP},
        {{0, -1}, KnitSide::LEFT, KnitSide::RIGHT},
        {{0, 1}, KnitSide::RIGHT, KnitSide::LEFT},
    };
    for (const Seam& seam : kSeams) {
        // The cast gives null for no element or one of another kind, and nothing is joined on that
        // side.
        auto* neighbour = dynamic_cast<ElementSpreadingGrass*>(board.grid.getElement(RC() + seam.step, Layer()));
        if (!neighbour) continue;
        AddKnitSide(seam.own);
        neighbour->AddKnitSide(seam.theirs);
    }
}

void ElementSpreadingGrass::CompleteChange() {
    // Lowers the flag as it reads it, so a second call without new sides is silent.
    if (std::exchange(isModified, false)) ElementAbstract::CompleteChange();
}

}  // namespace quillo
