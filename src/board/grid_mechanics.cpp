/*
 * Keeps the mechanics in two lists: one in the order they were added, for ending turns and
 * lookups, and one in the order they were enabled, which Spawn follows.
 */
#include <algorithm>

#include "board/grid.h"
#include "board/mechanics/mechanic_spawnable_abstract.h"

namespace quillo {

void Grid::AddMechanic(MechanicInterface& mechanic) {
    // A mechanic entered twice would be released twice a turn.
    if (std::ranges::count(mechanicList, &mechanic) == 0) mechanicList.push_back(&mechanic);
}

void Grid::ReleaseAllMechanics() {
    if (!IsIdle()) return;
    for (MechanicInterface* mechanic : mechanicList) mechanic->release();
}

MechanicSpawnableAbstract* Grid::findSpawnableMechanic(ElementType type) const {
    for (MechanicInterface* mechanic : mechanicList) {
        MechanicSpawnableAbstract* spawner = mechanic->asSpawnable();
        if (spawner && spawner->elementType() == type) return spawner;
    }
    return nullptr;
}

void Grid::clearSpawnableMechanics() {
    for (MechanicInterface* mechanic : mechanicList) {
        if (MechanicSpawnableAbstract* spawner = mechanic->asSpawnable()) spawner->clear();
    }
}

void Grid::setMechanicEnabled(MechanicSpawnableAbstract& mechanic, bool enable) {
    // Erasing first keeps a mechanic from being listed twice, and enabling it again moves it to
    // the back: with A, B listed, enabling A gives B, A, so Spawn now asks B first.
    std::erase(spawningMechanics, &mechanic);
    if (enable) spawningMechanics.push_back(&mechanic);
}

IElement* Grid::Spawn(SpawningBorder border, float chance, CellRC rc) {
    for (MechanicSpawnableAbstract* spawner : spawningMechanics) {
        if (!spawner->CanSpawn(border)) continue;
        if (IElement* element = spawner->Spawn(rc, chance)) return element;
    }
    return nullptr;
}

}  // namespace quillo
