#pragma once

#include "board/grid.h"
#include "board/mechanics/mechanic_element_abstract.h"

namespace quillo {

/// Grows grass on the bare floor under whatever is struck together with something that stands on grass.
class MechanicSpreadingGrass final : public MechanicElementAbstract {
public:
    explicit MechanicSpreadingGrass(Board& owner) : MechanicElementAbstract(owner, ElementType::SPREADING_GRASS) {}

    /// A tile, not yet placed, which counts for the goal at once.
    ElementAbstract* createElement() override;

    void Spread(Grid::Elements source, Grid::Elements destination);
    void Spread(CellRC source, Grid::Elements destination);

private:
    bool hasGrass(CellRC rc) const;
    void Spread(Grid::Elements destination);
    void Spread(CellRC rc);
};

}  // namespace quillo
