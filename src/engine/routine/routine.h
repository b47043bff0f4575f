#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace quillo::engine {

namespace detail {
struct Task;
}

/// What a routine waits for: `co_await engine::seconds(0.5f)`.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, Condition };
    Kind kind = Kind::Frame;
    float duration = 0;
    std::function<bool()> condition;
};

inline Wait nextFrame() {
    return {};
}
/// The end of this frame; or of the next one, for a routine that is there already.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Always waits at least until the next frame.
inline Wait seconds(float duration) {
    return {Wait::Kind::Seconds, duration};
}
/// Goes on at once if the condition holds now; else it is tested once a frame, for as long as the owner lives.
inline Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A routine or timer that has been started. Dropping the handle does not stop it. A routine can `co_await` it; waiting
/// on an empty handle takes one frame.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::Task> task) : task_(std::move(task)) {}

    bool running() const;
    /// A routine that stops itself runs on to its next wait.
    void stop();
    /// Whether it was ever started.
    explicit operator bool() const { return task_ != nullptr; }

private:
    std::shared_ptr<detail::Task> task_;
};

/// A frame-stepped coroutine. Calling one does nothing yet: hand it to startRoutine, or `co_await` it in another.
/// Take parameters by value, and never write one as a capturing lambda. An exception is logged and ends it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Runs an inner routine in place.
    struct Inner {
        Frame inner;
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const {}
    };
    struct Waiting {
        Wait wait;
        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };
    struct Finished {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::Task* task = nullptr;
        Frame outer;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Finished final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Waiting await_transform(Wait wait) { return {std::move(wait)}; }
        Waiting await_transform(RoutineHandle other);
        Inner await_transform(Routine&& inner) { return {inner.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Runs the routine at once up to its first wait. It ends with its owner, whether or not that is active.
RoutineHandle startRoutine(const Object& owner, Routine routine);
void stopRoutines(const Object& owner);

using Timer = RoutineHandle;

/// Calls back once after `delay` seconds, in a later frame.
Timer after(const Object& owner, float delay, std::function<void()> callback);
/// Calls back after `delay` seconds, and from then on every `interval`.
Timer every(const Object& owner, float delay, float interval, std::function<void()> callback);
void cancelTimers(const Object& owner);

}  // namespace quillo::engine
