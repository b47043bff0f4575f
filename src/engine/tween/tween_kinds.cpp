/*
 * Builds the tweens that change a value. Each is a ValueState made of a getter, a setter and a
 * shape, which turns the start value and a fraction of one play into the value to set. TweenState
 * calls begin() once to read the start, then show() for each moment. The shapes apply the ease
 * themselves, and the public functions choose the accessors and the shape.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/image.h"

namespace quillo::engine::tween {
namespace {

using detail::TweenState;

/// Changes one value. `shape(start, t, state)` gives that value after the fraction `t` of one play.
template <class Get, class Set, class Shape>
class ValueState final : public TweenState {
public:
    ValueState(const Object& target, float seconds, Get get, Set set, Shape shape)
        : TweenState(target, std::max(seconds, 0.0f)),
          get_(std::move(get)),
          set_(std::move(set)),
          shape_(std::move(shape)) {}

private:
    // Read at the start and not at creation, so a tween later in a sequence goes on from where the
    // earlier ones left the value. A restart uses the first reading again.
    void begin() override { start_ = get_(); }

    void show(float t, int cycle) override {
        // Odd plays run the shape from its end to its start. With two loops the last play is
        // number 1, so the tween finishes at its start value.
        const bool backwards = loop == Loop::Yoyo && cycle % 2 == 1;
        auto value = shape_(start_, backwards ? 1 - t : t, *this);
        // Adds the whole way of one play for each play before this one. From 0 to 10 and linear,
        // the middle of play number 2 gives 5 + 10 * 2 = 25.
        if (loop == Loop::Incremental) value = value + (shape_(start_, 1, *this) - start_) * static_cast<float>(cycle);
        set_(value);
    }

    Get get_;
    Set set_;
    Shape shape_;
    std::invoke_result_t<Get> start_{};
};

template <class Get, class Set, class Shape>
Tween animate(const Object& target, float seconds, Get get, Set set, Shape shape) {
    return TweenState::launch(std::make_shared<ValueState<Get, Set, Shape>>(target, seconds, std::move(get),
                                                                            std::move(set), std::move(shape)));
}

// A tween is never shown once its target is gone, so its accessors may hold the target by reference.
template <class Target, class T, class Shape>
Tween animate(Target& target, T (Target::*get)() const, void (Target::*set)(T), float seconds, Shape shape) {
    return animate(
        target, seconds, [&target, get] { return (target.*get)(); },
        [&target, set](const T& value) { (target.*set)(value); }, std::move(shape));
}

template <class T>
auto towards(T to) {
    return [to](const T& start, float t, const TweenState& state) {
        // Looked up at each showing, because relative() is called on the handle after this shape
        // has been made.
        const T end = state.relative ? start + to : to;
        // Returns the end itself at t = 1, free of any rounding in lerp.
        return t >= 1 ? end : lerp(start, end, eased(state.ease, t));
    };
}

Tween moveAlong(int axis, Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), float to, float seconds) {
    // Reads the position afresh and replaces one axis, so that tweens of x and y can run on the
    // same node together without undoing each other's work.
    const auto setAxis = [&node, get, set, axis](float value) {
        Vec2 position = (node.*get)();
        position[axis] = value;
        (node.*set)(position);
    };
    return animate(node, seconds, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, towards(to));
}

/// Each swing takes a little longer than the one before it, and the last one ends where the first began.
template <class T>
auto swinging(T punch, float seconds, int vibrato, float elasticity) {
    // Ten a second for 0.5 s make 5 swings. There must be two, because the last swing only leads
    // back to the start and would leave a single one without a peak.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // The offset at the end of a swing, as a factor of the punch. Five swings with elasticity 1
    // end at 1, -0.8, 0.6, -0.4 and 0. Elasticity 0 turns the negative ones into 0, so the value
    // never crosses to the other side.
    const auto peak = [swings, elasticity](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.0f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * std::clamp(elasticity, 0.0f, 1.0f);
    };
    return [punch, swings, peak](const T& start, float t, const TweenState& state) {
        if (t >= 1) return start;
        // Swing number n lasts n + 1 beats, so 5 swings share 15. At t = 0.5 there are 7.5 beats;
        // the loop takes off 1, 2 and 3, which leaves 1.5 of the 4 beats of swing 3, on its way
        // from 0.6 to -0.4.
        float beats = t * static_cast<float>(swings * (swings + 1)) / 2;
        int swing = 0;
        while (beats > static_cast<float>(swing + 1)) beats -= static_cast<float>(++swing);
        const float progress = eased(state.ease, beats / static_cast<float>(swing + 1));
        return start + punch * lerp(peak(swing - 1), peak(swing), progress);
    };
}

std::vector<Vec2> catmullRom(const std::vector<Vec2>& points) {
    constexpr int kStepsPerSegment = 10;
    // Repeats the first and last points beyond the ends, so that the outer segments have
    // neighbours too.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec2> curve;
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // Each segment leaves out its end, which is the first step of the next one or the point
        // added after the loop. Four points give 3 * 10 + 1 = 31.
        for (int step = 0; step < kStepsPerSegment; ++step) {
            const float t = static_cast<float>(step) / kStepsPerSegment;
            // At t = 0 this is b and at t = 1 it would be c; a and d only bend the way between
            // them.
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

/// The shape of a path, which is measured once its start is known.
class Route {
public:
    Route(std::vector<Vec2> points, Path shape) : points_(std::move(points)), shape_(shape) {}

    Vec2 operator()(Vec2 start, float t, const TweenState& state) {
        // The start is unknown until the first showing. Measuring always stores at least one
        // distance, so it happens once and later plays keep the same route.
        if (distances_.empty()) measure(start);
        const float covered = eased(state.ease, t) * distances_.back();
        // Finds the first point strictly beyond the covered distance. With distances 0, 3 and 10
        // and 5 covered, that is index 2, and the part is 2/7. The distance before it is never
        // beyond, so the division below is not by zero, even where points coincide.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, covered) - distances_.begin());
        // An ease that overshoots leaves the range of distances; the node then waits at that end
        // of the path.
        if (next == 0) return points_.front();
        if (next == points_.size()) return points_.back();
        const float part = (covered - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
        return lerp(points_[next - 1], points_[next], part);
    }

private:
    void measure(Vec2 start) {
        // A list that already begins at the node gets no second point there. An empty one gets the
        // start, so there is a point to return.
        if (points_.empty() || distance(points_.front(), start) > kSamePlace) points_.insert(points_.begin(), start);
        // Smoothing comes before measuring, so the distances are those along the curve.
        if (shape_ == Path::CatmullRom) points_ = catmullRom(points_);
        distances_.push_back(0);
        for (std::size_t i = 1; i < points_.size(); ++i) {
            distances_.push_back(distances_.back() + distance(points_[i - 1], points_[i]));
        }
    }

    static constexpr float kSamePlace = 1e-4f;
    std::vector<Vec2> points_;
    std::vector<float> distances_;
    Path shape_;
};

}  // namespace

Tween value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The owner is the target only for its lifetime. The start is always `from`, and a relative
    // tween adds `to` to it.
    return animate(owner, seconds, [from] { return from; }, std::move(set), towards(to));
}

Tween move(Node& node, Vec2 to, float seconds) {
    return animate(node, &Node::worldPosition, &Node::setWorldPosition, seconds, towards(to));
}

Tween moveX(Node& node, float to, float seconds) {
    return moveAlong(0, node, &Node::worldPosition, &Node::setWorldPosition, to, seconds);
}

Tween moveY(Node& node, float to, float seconds) {
    return moveAlong(1, node, &Node::worldPosition, &Node::setWorldPosition, to, seconds);
}

Tween moveLocal(Node& node, Vec2 to, float seconds) {
    return animate(node, &Node::localPosition, &Node::setLocalPosition, seconds, towards(to));
}

Tween moveLocalX(Node& node, float to, float seconds) {
    return moveAlong(0, node, &Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Tween moveLocalY(Node& node, float to, float seconds) {
    return moveAlong(1, node, &Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Tween scale(Node& node, Vec2 to, float seconds) {
    return animate<Node, Vec2>(node, &Node::localScale, &Node::setLocalScale, seconds, towards(to));
}

Tween scale(Node& node, float to, float seconds) {
    return scale(node, Vec2(to), seconds);
}

Tween rotate(Node& node, float toDegrees, float seconds) {
    return animate(node, &Node::localRotation, &Node::setLocalRotation, seconds, towards(toDegrees));
}

Tween fade(Node& node, float to, float seconds) {
    return animate(node, &Node::opacity, &Node::setOpacity, seconds, towards(to));
}

Tween color(Graphic& graphic, Color to, float seconds) {
    return animate(graphic, &Graphic::color, &Graphic::setColor, seconds, towards(to));
}

Tween fill(Image& image, float to, float seconds) {
    return animate(image, &Image::fillAmount, &Image::setFillAmount, seconds, towards(to));
}

Tween volume(AudioSource& source, float to, float seconds) {
    return animate(source, &AudioSource::volume, &AudioSource::setVolume, seconds, towards(to));
}

Tween punchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // The seconds go in twice: as the length of the tween and to work out the number of swings.
    return animate(node, &Node::localPosition, &Node::setLocalPosition, seconds,
                   swinging(punch, seconds, vibrato, elasticity));
}

Tween punchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return animate<Node, Vec2>(node, &Node::localScale, &Node::setLocalScale, seconds,
                               swinging(punch, seconds, vibrato, elasticity));
}

Tween jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto arcs = [line = towards(to), height, jumps](Vec2 start, float t, const TweenState& state) {
        // The fraction within a hop gives a parabola that is 0 at both ends and `height` in the
        // middle. With 2 jumps, an eased 0.25 is half a hop and adds 4 * height * 0.25, the full
        // height; at 0.5 the node is back on the line.
        const float hops = eased(state.ease, t) * static_cast<float>(std::max(jumps, 1));
        const float hop = hops - std::floor(hops);
        return line(start, t, state) + Vec2(0, 4 * height * hop * (1 - hop));
    };
    // Replaces the default out-quad, and an ease set on the returned handle replaces this in turn.
    return animate(node, &Node::worldPosition, &Node::setWorldPosition, seconds, arcs).ease(Ease::Linear);
}

Tween path(Node& node, std::vector<Vec2> points, float seconds, Path shape) {
    return animate(node, &Node::worldPosition, &Node::setWorldPosition, seconds, Route(std::move(points), shape));
}

}  // namespace quillo::engine::tween
