#pragma once

#include "core/booster_type.h"
#include "core/observation_subject.h"
#include "platform/clock.h"

namespace quillo {

namespace engine {
class Injector;
}

class Player;

/// Announces the player's gems to the meters.
class PlayerGems final : public ObservationSubject {
public:
    int GetAmount() const { return amount; }
    int GetPreviousAmount() const { return previousAmount; }

    /// Without `savePreviousAmount` the previous amount becomes the new one, so that nothing counts up.
    void SetAmount(int newAmount, bool savePreviousAmount);

private:
    int amount = 0;
    int previousAmount = 0;
};

/// Announces that coins, beans or lives were stored, which have no subject of their own. The notice carries no
/// state: read the balances from Player.
class PlayerBalances final : public ObservationSubject {};

/// Announces lives that the player has gained.
class PlayerLife final : public ObservationSubject {
public:
    int GetCount() const { return lifeCount; }
    void SetCount(int newLifeCount);

private:
    int lifeCount = 0;
};

/// Announces the running refill period, which the life meter counts down.
class PlayerLifeTimer final : public ObservationSubject {
public:
    enum class State { COMPLETE, START };

    void inject(engine::Injector& injector);

    State GetState() const { return state; }
    int GetLife() const { return currentLife; }

    /// When the running refill period began.
    platform::Instant GetTime() const { return time; }

    void Tick(int life, platform::Instant dt);

    /// The countdown has run out: gives the player the life.
    void Stop();

private:
    State state = State::COMPLETE;
    int currentLife = 0;
    platform::Instant time;
    Player* player = nullptr;
};

/// Announces how many boosters of one kind the player has.
class PlayerBoosterAsset final : public ObservationSubject {
public:
    BoosterType GetBoosterType() const { return boosterType; }
    int GetAmount() const { return amount; }
    void SetAmount(int newAmount, BoosterType theChangedBooster);

private:
    BoosterType boosterType = BoosterType::NONE;
    int amount = 0;
};

/// Announces that the player has moved on to another level.
class PlayerLevelProgress final : public ObservationSubject {
public:
    enum class State { NONE, CHANGE };

    State GetState() const { return state; }
    void SetState(State newState);

private:
    State state = State::NONE;
};

}  // namespace quillo
