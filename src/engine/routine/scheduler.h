#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace quillo::engine {

/// Resumes the run's routines and timers, in the order in which they were started.
class Scheduler {
public:
    enum class Kind { Routine, Timer };

    RoutineHandle start(const Object& owner, Routine routine, Kind kind);
    void stop(const Object& owner, Kind kind);
    void stopAll();

    void resumeDue();
    void resumeAtEndOfFrame();
    std::int64_t endOfFramePass() const { return endOfFramePass_; }

private:
    void sweep();

    std::vector<std::shared_ptr<detail::Task>> tasks_;
    std::int64_t endOfFramePass_ = 0;
};

}  // namespace quillo::engine
