#pragma once

#include "core/observation_subject.h"

namespace quillo {

/// Announces the stage of a tutorial to whoever watches for it. The room scene holds one; no stage beyond NONE is
/// announced yet.
class TutorialSubject final : public ObservationSubject {
public:
    enum class State { NONE };

    State GetState() const { return state; }

    void SetState(State newState) {
        state = newState;
        Notify();
    }

private:
    State state = State::NONE;
};

}  // namespace quillo
