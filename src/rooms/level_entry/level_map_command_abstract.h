#pragma once

#include "core/observation_subject.h"
#include "rooms/level_entry/room_coroutine_abstract.h"

namespace quillo {

/// A command whose result can be observed.
class LevelMapCommandAbstract : public RoomCoroutineAbstract, public ObservationSubject {
public:
    enum class Result { NONE, FAILED, SUCCEED };

    Result GetResult() const { return result; }

    /// Tells the observers if it is a change.
    void SetResult(Result newResult) {
        if (std::exchange(result, newResult) != newResult) Notify();
    }

    /// Tells nobody.
    void ResetResult() { result = Result::NONE; }

private:
    Result result = Result::NONE;
};

}  // namespace quillo
