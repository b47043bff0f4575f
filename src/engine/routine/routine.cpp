/*
 * Runs coroutines as tasks that belong to an object, and timers as small coroutines on top of
 * them. Starting a task runs it up to its first wait; the wait is recorded in the task, and the
 * scheduler's passes resume it once it is due. A routine awaited inside another shares its task,
 * so only the innermost frame is ever resumed from outside. Tasks that have ended stay in the list
 * until sweep, which keeps indexes valid while it is walked.
 */
#include "engine/routine/routine.h"

#include <exception>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/routine/scheduler.h"

namespace quillo::engine {

/// One started routine, with the routines that it is running in place.
struct detail::Task {
    Handle<const Object> owner;
    Scheduler::Kind kind = Scheduler::Kind::Routine;
    std::optional<Routine> routine;
    // The frame that waited last, which may lie several routines deep; resuming the outermost one
    // instead would skip the inner wait.
    Routine::Frame innermost;

    Wait wait;
    double wakeTime = 0;
    /// The frame, or the end-of-frame pass, in which the wait began.
    std::int64_t waitingSince = 0;
    // Set while the coroutine executes. Its frames must not be destroyed then.
    bool onStack = false;
    bool ended = false;
    bool failed = false;

    // The handle turns empty when the owner is gone, which ends the task even before sweep gets to
    // it.
    bool running() const { return !ended && owner; }

    void resume() {
        onStack = true;
        innermost.resume();
        onStack = false;
        if (ended) stop();
    }

    void stop() {
        ended = true;
        // A routine that stops itself runs on to its next suspension, and resume then calls stop
        // again to free the frames.
        if (onStack) return;
        // Destroying the locals may stop this task again.
        const auto frames = std::exchange(routine, std::nullopt);
        wait = {};
    }

    bool due() {
        // Frame times are floats: 30 frames of 1/60 s must count as half a second.
        constexpr double kTolerance = 1e-4;
        // A wait that began in this frame is never over in it, even if its time has come.
        if (wait.kind == Wait::Kind::EndOfFrame || waitingSince == frameCount()) return false;
        if (wait.kind != Wait::Kind::Condition) return time() >= wakeTime - kTolerance;
        // The condition can end the owner, so running() is asked once more afterwards.
        return wait.condition() && running();
    }
};

bool RoutineHandle::running() const {
    return task_ && task_->running();
}

void RoutineHandle::stop() {
    // The copy keeps the task alive if destroying its locals destroys this handle.
    if (const auto task = task_) task->stop();
}

// Returning the inner frame starts it at once, without nesting another resume. Finished later goes
// back to `outer`.
std::coroutine_handle<> Routine::Inner::await_suspend(Frame outer) const {
    inner.promise().task = outer.promise().task;
    inner.promise().outer = outer;
    return inner;
}

void Routine::Waiting::await_suspend(Frame frame) {
    detail::Task& task = *frame.promise().task;
    task.innermost = frame;
    task.wakeTime = time() + wait.duration;
    // End-of-frame waits are counted in passes and the others in frames, so the two numbers must
    // not be compared with each other.
    task.waitingSince = wait.kind == Wait::Kind::EndOfFrame ? perRun<Scheduler>().endOfFramePass() : frameCount();
    // Moved last, since the lines above still read from it.
    task.wait = std::move(wait);
}

std::coroutine_handle<> Routine::Finished::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // After an exception the outer routines do not continue: the whole task ends, not just the
    // inner routine.
    if (promise.outer && !promise.task->failed) return promise.outer;
    promise.task->ended = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    task->failed = true;
    try {
        throw;
    } catch (const std::exception& error) {
        log::error("A routine ended early: {}", error.what());
    }
}

// Polls the other routine through the wait's condition. An empty handle waits for one frame.
Routine::Waiting Routine::promise_type::await_transform(RoutineHandle other) {
    return {other ? until([other] { return !other.running(); }) : nextFrame()};
}

RoutineHandle Scheduler::start(const Object& owner, Routine routine, Kind kind) {
    const auto task = std::make_shared<detail::Task>();
    task->owner = &owner;
    task->kind = kind;
    task->innermost = routine.frame_;
    // The first wait reads the task from the promise, so this must be set before resume.
    task->innermost.promise().task = task.get();
    task->routine = std::move(routine);
    // Listed before it runs, so that the routine can already be stopped through its owner during
    // its first stretch.
    tasks_.push_back(task);
    task->resume();
    return RoutineHandle(task);
}

// The loops below go by index, since the list grows while it is walked.

void Scheduler::stop(const Object& owner, Kind kind) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->owner == &owner && tasks_[i]->kind == kind) tasks_[i]->stop();
    }
}

void Scheduler::stopAll() {
    // The size is read on each round, so tasks started by destructors along the way are stopped
    // too.
    for (std::size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->stop();
    tasks_.clear();
}

void Scheduler::resumeDue() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // Refers to the task and not to its list entry, which moves when the list grows.
        detail::Task& task = *tasks_[i];
        if (task.running() && task.due()) task.resume();
    }
}

void Scheduler::resumeAtEndOfFrame() {
    // Raised first, so that a task runs once per pass. In pass 8 a task waiting since 7 resumes;
    // if it waits again it records 8, and is left until pass 9.
    ++endOfFramePass_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::Task& task = *tasks_[i];
        if (task.running() && task.wait.kind == Wait::Kind::EndOfFrame && task.waitingSince < endOfFramePass_) {
            task.resume();
        }
    }
    sweep();
}

void Scheduler::sweep() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // Stopping frees the frames here, where destructors may still add tasks, and not in the
        // middle of erase_if.
        if (!tasks_[i]->owner) tasks_[i]->stop();
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

namespace {

// The callback is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once `after` has returned.
Routine callOnce(float delay, std::function<void()> callback) {
    co_await seconds(delay);
    callback();
}

Routine callRepeatedly(float delay, float interval, std::function<void()> callback) {
    // Each call is timed from the start, so that frame rounding does not add up.
    for (double next = time() + delay;; next += interval) {
        // With an interval of 0.5, a call that comes 0.03 late is followed by a wait of 0.47.
        // After a long stall the wait is negative, and the missed calls catch up one per frame.
        co_await seconds(static_cast<float>(next - time()));
        callback();
    }
}

}  // namespace

RoutineHandle startRoutine(const Object& owner, Routine routine) {
    return perRun<Scheduler>().start(owner, std::move(routine), Scheduler::Kind::Routine);
}

void stopRoutines(const Object& owner) {
    perRun<Scheduler>().stop(owner, Scheduler::Kind::Routine);
}

Timer after(const Object& owner, float delay, std::function<void()> callback) {
    return perRun<Scheduler>().start(owner, callOnce(delay, std::move(callback)), Scheduler::Kind::Timer);
}

Timer every(const Object& owner, float delay, float interval, std::function<void()> callback) {
    return perRun<Scheduler>().start(owner, callRepeatedly(delay, interval, std::move(callback)),
                                     Scheduler::Kind::Timer);
}

// Leaves the owner's other routines running. A timer may call this from its own callback, which
// still finishes.
void cancelTimers(const Object& owner) {
    perRun<Scheduler>().stop(owner, Scheduler::Kind::Timer);
}

}  // namespace quillo::engine
