#pragma once

#include "board/cell.h"

namespace quillo {

class Grid;
class LevelObjectiveInterface;

/// Chooses exactly `count` cells for the rockets of a flyer at `origin`: what the goals need before anything else, and
/// far before near. The elements chosen are flagged, so that other flyers avoid them for as long as there is a choice.
GridCellHolderList FindFlyerTargets(const Grid& grid, const LevelObjectiveInterface& objective, CellRC origin,
                                    std::size_t count);

}  // namespace quillo
