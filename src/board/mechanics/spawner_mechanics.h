#pragma once

#include "board/mechanics/mechanic_spawnable_abstract.h"

namespace quillo {

/// Spawns charging crystals.
class MechanicChargingCrystal final : public MechanicSpawnableAbstract {
public:
    explicit MechanicChargingCrystal(Board& owner) : MechanicSpawnableAbstract(owner, ElementType::CHARGING_CRYSTAL) {}
};

/// Spawns bees and lays their honey.
class MechanicBeeHoney final : public MechanicSpawnableAbstract {
public:
    explicit MechanicBeeHoney(Board& owner) : MechanicSpawnableAbstract(owner, ElementType::BEE) {}

    /// Lays honey in the cell, if its floor is bare.
    void spawnBeeHoney(CellRC rc);
};

/// Spawns surprise boxes and draws what is in them.
class MechanicSurpriseBox final : public MechanicSpawnableAbstract {
public:
    static constexpr float BOOSTER_PROBABILITY_DEFAULT = 0.2f;

    explicit MechanicSurpriseBox(Board& owner) : MechanicSpawnableAbstract(owner, ElementType::SURPRISE_BOX) {}

    float BoosterProbability() const { return boosterProbability; }
    void setBoosterProbability(float value);
    /// A stripe, a square bomb or a coconut, not yet placed.
    IElement* createSurprise();

private:
    float boosterProbability = BOOSTER_PROBABILITY_DEFAULT;
};

/// Spawns jars for as long as those on the board hold too few fireflies for the goal.
class MechanicFireflyJar final : public MechanicSpawnableAbstract {
public:
    explicit MechanicFireflyJar(Board& owner) : MechanicSpawnableAbstract(owner, ElementType::FIREFLY_JAR) {}

private:
    int unitsInPlay() const override;
    GoalDescriptor unitDescriptor() const override;
};

}  // namespace quillo
