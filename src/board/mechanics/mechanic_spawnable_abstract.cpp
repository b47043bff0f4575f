/*
 * Decides whether an element may come in at a cell; the conditions in CanSpawn must all hold.
 */
#include "board/mechanics/mechanic_spawnable_abstract.h"

#include "board/board.h"

namespace quillo {

bool MechanicSpawnableAbstract::IsColumnSpawnable(int column) const {
    return board.grid.hasColumn(column) && !disabledSpawnColumns[column];
}

void MechanicSpawnableAbstract::setColumnSpawnable(int column, bool spawnable) {
    // Stores the opposite, so that columns are open by default.
    if (board.grid.hasColumn(column)) disabledSpawnColumns[column] = !spawnable;
}

bool MechanicSpawnableAbstract::CanSpawn(CellRC rc, float chance) const {
    // With a limit of 2, a second element may come in but not a third.
    const bool isUnderLimit = concurrentLimit == 0 || std::ssize(Elements()) < concurrentLimit;
    return isSpawningEnabled() && chance < probability && isUnderLimit && CellIsSpawning(rc) && CheckOnGoalMissing();
}

bool MechanicSpawnableAbstract::CellIsSpawning(CellRC rc) const {
    if (!board.grid.hasCell(rc) || !IsColumnSpawnable(rc.column)) return false;
    const bool atTop = spawningBorder == SpawningBorder::TOP;
    return rc == (atTop ? board.grid.GetColumnTopCell(rc.column) : board.grid.GetColumnBottomCell(rc.column)).rc;
}

bool MechanicSpawnableAbstract::CheckOnGoalMissing() const {
    const int rest = board.objective.getGoalRest(unitDescriptor());
    // A negative rest sets no bound. With 3 still to collect and 2 in play one more may come; with
    // 3 in play none.
    return rest < 0 || unitsInPlay() < rest;
}

}  // namespace quillo
