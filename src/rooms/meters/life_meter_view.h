#pragma once

#include "core/observation_subject.h"
#include "engine/inject/view.h"
#include "engine/routine/routine.h"
#include "platform/clock.h"

namespace quillo {

namespace engine {
class Label;
}

class PlayerLifeTimer;

/// Counts down to the next life, and has the player's lives refilled when the time is up. It counts on while hidden.
class LifeMeterView final : public engine::View, public ObserverInterface {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;
    void Update(ObservationSubjectInterface* theChangedSubject) override;

    /// With full lives it only stops.
    void StartTicking(int life, platform::Instant startTime);
    void StopTicking();

private:
    void onCreate() override;
    engine::Routine countDown(platform::Instant startTime);

    PlayerLifeTimer* playerLifeTimer = nullptr;
    engine::Handle<engine::Label> txtTime;
};

}  // namespace quillo
