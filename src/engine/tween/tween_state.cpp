/*
 * Drives the tweens of a run. At each animating event TweenList advances those that are neither
 * paused nor nested, then kills and drops the dead; a sequence seeks its own items. seek() turns a
 * time into a play and a fraction of it. Callbacks may kill or rewind a tween, so its state is
 * tested again after each.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>

#include "engine/engine.h"

namespace quillo::engine::detail {
namespace {

// Sums of frame times are a little off; without this, a tween could take one frame more than it should.
constexpr double kSlack = 1e-5;

/// Every tween of the run, oldest first.
class TweenList : public Object {
public:
    TweenList() {
        Engine::current().animating.subscribe(*this, [this] { step(); });
    }

    /// Callbacks may add tweens meanwhile; those are left out.
    template <class Visit>
    void forEach(Visit visit) {
        // Goes by index because a callback that adds a tween may move the vector's storage.
        for (std::size_t i = 0, count = states.size(); i < count; ++i) visit(*states[i]);
    }

    std::vector<std::shared_ptr<TweenState>> states;

private:
    void step() {
        const float seconds = deltaTime();
        forEach([&](TweenState& state) {
            if (!state.nested && !state.paused) state.advance(seconds);
        });
        // Killing lets go of callbacks, which may hold their own tween.
        forEach([](TweenState& state) {
            if (!state.alive()) state.kill();
        });
        std::erase_if(states, [](const auto& state) { return !state->alive(); });
    }
};

}  // namespace

Tween TweenState::launch(std::shared_ptr<TweenState> state) {
    perRun<TweenList>().states.push_back(state);
    return Tween(std::move(state));
}

void TweenState::seek(double seconds) {
    if (finished_ || !alive()) return;
    elapsed_ = seconds;
    const double played = seconds - delay;
    if (played < -kSlack) return;

    // A rewind clears running_ but not begun_, so a restart calls onStart again without reading
    // the start value anew.
    if (!running_) {
        running_ = true;
        if (!call(onStart)) return;
    }
    if (!std::exchange(begun_, true)) begin();

    const bool atEnd = !endless() && played >= duration() - kSlack;
    // The exact end belongs to the last play: three plays of 2 s at 6 s would give number 3, but
    // the last is 2.
    const int cycle = atEnd ? loops - 1 : length > 0 ? static_cast<int>(played / length) : 0;
    // Finishes each play that a long step has passed, so a sequence's items do not miss their
    // callbacks.
    while (cycle_ < cycle) {
        show(1, cycle_++);
        if (!alive() || !running_) return;
        wrap();
    }
    show(atEnd || length <= 0 ? 1 : std::max(0.0f, static_cast<float>(played / length - cycle)), cycle);
    if (!call(onUpdate) || !atEnd || finished_) return;

    finished_ = true;
    // A nested tween stays alive, as its sequence may loop and need it again.
    if (call(onComplete) && !kept && !nested) kill();
}

bool TweenState::call(const Callback& callback) {
    if (callback && alive() && running_) Callback{callback}();  // a copy, since the call may replace it
    return alive() && running_;
}

void TweenState::rewind() {
    if (!alive()) return;
    // onStart may rewind before begin() has run, and then there is no start value to show.
    if (std::exchange(running_, false) && begun_) reset();
    elapsed_ = 0;
    cycle_ = 0;
    finished_ = false;
}

void TweenState::kill() {
    const bool wasAlive = alive();
    killed_ = true;
    onStart = onUpdate = onComplete = nullptr;
    if (const Callback last = std::exchange(onKill, nullptr); last && wasAlive) last();
}

void SequenceState::insert(float at, std::shared_ptr<TweenState> item) {
    item->nested = true;
    length = std::max(length, at + item->delay + item->duration());
    // Puts the item behind others of the same time, so those play in the order of insertion.
    const auto later = std::ranges::upper_bound(items_, at, {}, &Item::at);
    items_.insert(later, {at, std::move(item)});
}

void SequenceState::kill() {
    TweenState::kill();
    for (const Item& item : items_) item.state->kill();
}

void SequenceState::show(float t, int) {
    const double now = static_cast<double>(t) * length;
    // An item's callback may rewind this sequence. The changed count then stops the loop, which
    // would otherwise go on showing the abandoned moment.
    const int resets = resets_;
    for (std::size_t i = 0; i < items_.size() && alive() && resets == resets_; ++i) {
        if (items_[i].at > now + kSlack) break;
        TweenState& item = *items_[i].state;
        // The end of a play takes each item at least to its own end, whatever the rounding.
        item.seek(t < 1 ? now - items_[i].at : std::max<double>(now - items_[i].at, item.delay + item.duration()));
    }
}

void SequenceState::reset() {
    ++resets_;
    // Goes backwards so that, where several items change one value, the earliest start value is
    // set last and remains.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) item->state->rewind();
}

}  // namespace quillo::engine::detail

namespace quillo::engine::tween {

void kill(const Object& target, bool completeFirst) {
    perRun<detail::TweenList>().forEach([&](detail::TweenState& state) {
        if (state.target != &target && state.owner != &target) return;
        if (completeFirst && !state.endless()) state.seek(state.delay + state.duration());
        state.kill();
    });
}

void reserve(std::size_t count) {
    perRun<detail::TweenList>().states.reserve(count);
}

bool isTweening(const Object& target) {
    return std::ranges::any_of(perRun<detail::TweenList>().states, [&](const auto& state) {
        return state->target == &target && state->alive() && !state->finished() && !state->paused;
    });
}

}  // namespace quillo::engine::tween
