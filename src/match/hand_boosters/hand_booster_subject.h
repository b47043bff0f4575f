#pragma once

#include "board/cell.h"
#include "core/booster_type.h"
#include "core/observation_subject.h"

namespace quillo {

/// Announces the stages of a hand booster's use. Its command enters; its animation exits, at the moment of impact.
class HandBoosterSubject final : public ObservationSubject {
public:
    enum class State { NONE, ENTER, EXIT };

    State GetState() const { return state; }
    BoosterType GetBoosterType() const { return boosterType; }
    CellRC GetTargetCell() const { return targetCell; }

    /// Announces ENTER.
    void SetBoosterType(BoosterType type, CellRC cell) {
        boosterType = type;
        targetCell = cell;
        SetState(State::ENTER);
    }

    void SetState(State newState) {
        state = newState;
        Notify();
    }

private:
    State state = State::NONE;
    BoosterType boosterType = BoosterType::NONE;
    CellRC targetCell = CellRC::Undefined;
};

}  // namespace quillo
