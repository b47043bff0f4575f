#pragma once

#include "board/mechanics/mechanic_spawnable_abstract.h"

namespace quillo {

/// At the end of a turn every butterfly climbs and new ones come in at the bottom. One that rests at the top flies off.
class MechanicButterfly final : public MechanicSpawnableAbstract {
public:
    explicit MechanicButterfly(Board& owner)
        : MechanicSpawnableAbstract(owner, ElementType::BUTTERFLY, SpawningBorder::BOTTOM) {}

    void clear() override;

private:
    bool onRetain() override;
    void onRelease() override;
    void MoveElements();
    void SpawnElements();
    void spawnInColumn(int column, float chance);
    /// Whether it rests in its column's top cell and did not climb at the end of the last turn.
    bool CheckElementOnQuit(const IElement& butterfly) const;

    std::vector<Token> movedButterflies;
};

}  // namespace quillo
