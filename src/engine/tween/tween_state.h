#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace quillo::engine::detail {

/// The clock of one tween: its delay, loops and callbacks. A derived class shows a moment of one play.
class TweenState {
public:
    TweenState(const Object& target, float length) : target(&target), owner(&target), length(length) {}
    virtual ~TweenState() = default;

    /// Lists a new tween with those that the engine plays.
    static Tween launch(std::shared_ptr<TweenState> state);

    bool alive() const { return !killed_ && target && owner; }
    bool finished() const { return finished_; }
    bool endless() const { return loops == kForever; }
    /// An endless tween takes up one play in a sequence.
    float duration() const { return length * static_cast<float>(endless() ? 1 : loops); }

    /// Moves forward to `seconds` from the beginning of the delay.
    void seek(double seconds);
    void advance(float seconds) { seek(elapsed_ + seconds); }
    void rewind();
    virtual void kill();

    Handle<const Object> target;
    Handle<const Object> owner;
    /// Of one play.
    float length;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    bool kept = false;
    bool paused = false;
    bool nested = false;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onKill;

protected:
    /// Reads the start value. Called once.
    virtual void begin() {}
    /// Shows the fraction `t` of the play number `cycle`.
    virtual void show(float t, int cycle) = 0;
    /// Goes back to the start values.
    virtual void reset() { show(0, 0); }
    /// Between two plays.
    virtual void wrap() {}

private:
    /// False if the callback has killed or rewound the tween.
    bool call(const Callback& callback);

    double elapsed_ = 0;
    int cycle_ = 0;
    bool begun_ = false;
    bool running_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

/// Plays other tweens, each from its own time on.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Object& owner) : TweenState(owner, 0) {}

    void insert(float at, std::shared_ptr<TweenState> item);
    void kill() override;

    /// Where the last appended item begins.
    float joint = 0;

private:
    struct Item {
        float at;
        std::shared_ptr<TweenState> state;
    };

    void show(float t, int cycle) override;
    void reset() override;
    void wrap() override { reset(); }

    std::vector<Item> items_;  // by time
    int resets_ = 0;
};

}  // namespace quillo::engine::detail
