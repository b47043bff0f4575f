/*
 * The setters store the new state first and call Notify last, so whoever reads a subject in answer
 * to its notice finds the new values.
 */
#include "core/player/player_subjects.h"

#include "core/player/player.h"
#include "engine/inject/container.h"

namespace quillo {

void PlayerGems::SetAmount(int newAmount, bool savePreviousAmount) {
    // Read before the amount is overwritten: going from 10 to 15 leaves 10 here, or 15 when the
    // previous amount is not wanted.
    previousAmount = savePreviousAmount ? amount : newAmount;
    amount = newAmount;
    Notify();
}

void PlayerLife::SetCount(int newLifeCount) {
    lifeCount = newLifeCount;
    Notify();
}

void PlayerLifeTimer::inject(engine::Injector& injector) {
    injector(player);
}

void PlayerLifeTimer::Tick(int life, platform::Instant dt) {
    state = State::START;
    currentLife = life;
    time = dt;
    Notify();
}

// Needs inject to have run, as the player is null until then.
void PlayerLifeTimer::Stop() {
    state = State::COMPLETE;
    currentLife = 0;
    player->Increaselife();
}

void PlayerBoosterAsset::SetAmount(int newAmount, BoosterType theChangedBooster) {
    amount = newAmount;
    boosterType = theChangedBooster;
    Notify();
}

void PlayerLevelProgress::SetState(State newState) {
    state = newState;
    Notify();
}

}  // namespace quillo
