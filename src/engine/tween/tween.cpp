/*
 * Carries out the calls of the handle by changing the shared state behind it. Nearly all go
 * through with(), which does nothing for an empty or dead tween and returns a handle for chaining.
 * Sequences are built with two marks: `length`, the end of everything so far, and `joint`, where
 * the latest appended item begins.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/tween_state.h"

namespace quillo::engine {
namespace {

using detail::SequenceState;
using detail::TweenState;

SequenceState& asSequence(TweenState& state) {
    auto* sequence = dynamic_cast<SequenceState*>(&state);
    if (!sequence) throw std::logic_error("only a sequence can hold other tweens");
    return *sequence;
}

}  // namespace

template <class Change>
Tween Tween::with(Change change) const {
    Tween self = *this;  // a callback may overwrite the handle that this was called on
    if (self.active()) change(*self.state_);
    return self;
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    return with([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::loops(int count, Loop loop) const {
    return with([&](TweenState& state) {
        // Any negative count means forever. Zero becomes one play, so that the last play, number
        // loops - 1, exists.
        state.loops = count < 0 ? kForever : std::max(count, 1);
        state.loop = loop;
    });
}

Tween Tween::relative() const {
    return with([](TweenState& state) { state.relative = true; });
}

Tween Tween::keep() const {
    return with([](TweenState& state) { state.kept = true; });
}

Tween Tween::ownedBy(const Object& owner) const {
    return with([&](TweenState& state) { state.owner = &owner; });
}

Tween Tween::onStart(Callback callback) const {
    return with([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::onUpdate(Callback callback) const {
    return with([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::onComplete(Callback callback) const {
    return with([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::onKill(Callback callback) const {
    return with([&](TweenState& state) { state.onKill = std::move(callback); });
}

Tween Tween::append(const Tween& next) const {
    return with([&](TweenState& state) {
        // The joint moves to the end before join() reads it. After an item of 0.5 s, appending one
        // of 0.2 s puts it at 0.5 and makes the length 0.7; a join that follows starts at 0.5 too.
        asSequence(state).joint = state.length;
        join(next);
    });
}

Tween Tween::join(const Tween& other) const {
    return with([&](TweenState& state) { insert(asSequence(state).joint, other); });
}

Tween Tween::insert(float atSeconds, const Tween& other) const {
    return with([&](TweenState& state) {
        if (other.active()) asSequence(state).insert(atSeconds, other.state_);
    });
}

Tween Tween::interval(float seconds) const {
    return with([&](TweenState& state) {
        // The joint is now the start of the pause, so a join after an interval runs during the
        // pause, not after it.
        asSequence(state).joint = state.length;
        state.length += std::max(seconds, 0.0f);
    });
}

Tween Tween::callback(Callback callback) const {
    // An empty sequence has no length and completes as soon as it is reached, so its onComplete
    // serves as the call.
    return with([&](TweenState& state) { append(tween::sequence(*state.target).onComplete(std::move(callback))); });
}

Tween Tween::play() const {
    return with([](TweenState& state) { state.paused = false; });
}

Tween Tween::pause() const {
    return with([](TweenState& state) { state.paused = true; });
}

Tween Tween::rewind() const {
    return pause().with([](TweenState& state) { state.rewind(); });
}

Tween Tween::restart() const {
    return rewind().play();
}

void Tween::complete() const {
    with([](TweenState& state) {
        // An endless tween is left out because its duration() counts just one play.
        if (!state.endless()) state.seek(state.delay + state.duration());
    });
}

void Tween::kill(bool completeFirst) const {
    with([&](TweenState& state) {
        // Completing may already kill a tween that is not kept. The second kill is then harmless,
        // as onKill has been taken out by the first.
        if (completeFirst) complete();
        state.kill();
    });
}

bool Tween::active() const {
    return state_ && state_->alive();
}

float Tween::duration() const {
    return state_ ? state_->duration() : 0;
}

Wait Tween::completion() const {
    // Holds the state itself, so the wait outlasts the handle. A kept tween stays alive when
    // complete, hence the test for finished().
    return until([state = state_] { return !state || !state->alive() || state->finished(); });
}

Tween tween::sequence(const Object& owner) {
    return TweenState::launch(std::make_shared<SequenceState>(owner));
}

}  // namespace quillo::engine
