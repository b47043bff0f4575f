#pragma once

#include <bitset>

#include "board/grid.h"
#include "board/mechanics/mechanic_element_abstract.h"

namespace quillo {

/// The mechanic of a kind that a level may have come in from an edge. Nothing spawns while it is retained.
class MechanicSpawnableAbstract : public MechanicElementAbstract {
public:
    MechanicSpawnableAbstract* asSpawnable() final { return this; }

    /// The most that may exist at once; 0 for no limit.
    int getConcurrentLimit() const { return concurrentLimit; }
    void setConcurrentLimit(int value) { concurrentLimit = value; }
    float getProbability() const { return probability; }
    void setProbability(float value) { probability = value; }
    bool IsColumnSpawnable(int column) const;
    void setColumnSpawnable(int column, bool spawnable);

    bool CanSpawn(SpawningBorder border) const { return border == spawningBorder; }
    /// Whether one should spawn in this cell, given a draw between 0 and 1.
    bool CanSpawn(CellRC rc, float chance) const;
    IElement* Spawn(CellRC rc, float chance) { return CanSpawn(rc, chance) ? createElement() : nullptr; }

    /// Called in every cascade pass, to collect the elements that have come to the end of their way.
    virtual void clear() {}

protected:
    MechanicSpawnableAbstract(Board& owner, ElementType elementType, SpawningBorder border = SpawningBorder::TOP)
        : MechanicElementAbstract(owner, elementType), spawningBorder(border) {}

    virtual bool isSpawningEnabled() const { return !Retain(); }
    /// How many units of its goal the listed elements will still give, and which goal that is.
    virtual int unitsInPlay() const { return static_cast<int>(Elements().size()); }
    virtual GoalDescriptor unitDescriptor() const { return {elementType()}; }

private:
    bool CellIsSpawning(CellRC rc) const;
    bool CheckOnGoalMissing() const;

    SpawningBorder spawningBorder;
    int concurrentLimit = 0;
    float probability = 0;
    std::bitset<Grid::kMaxSide> disabledSpawnColumns;
};

}  // namespace quillo
