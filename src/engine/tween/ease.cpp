/*
 * Maps each Ease to a name and a tweeny curve through one table, indexed by the enum's value.
 * eased() looks up a curve by index, and easeNamed() searches the same table and turns the index
 * back into an Ease, so both rely on the rows having the enum's order.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

#include <iterator>

namespace quillo::engine {
namespace {

using Easing = tweeny::easing;

struct Curve {
    std::string_view name;
    float (*at)(float);
};

// Wraps a tweeny easing that runs from 0 to 1, so the result is the fraction covered. The lambda
// captures nothing, which lets it become the plain function pointer in Curve.
template <class Shape>
constexpr Curve curve(std::string_view name) {
    return {name, [](float t) { return Shape::run(t, 0.0f, 1.0f); }};
}

// In the order of Ease.
constexpr Curve kCurves[] = {
    curve<Easing::linearEasing>("linear"),
    curve<Easing::sinusoidalInEasing>("in-sine"),
    curve<Easing::sinusoidalOutEasing>("out-sine"),
    curve<Easing::sinusoidalInOutEasing>("in-out-sine"),
    curve<Easing::quadraticInEasing>("in-quad"),
    curve<Easing::quadraticOutEasing>("out-quad"),
    curve<Easing::quadraticInOutEasing>("in-out-quad"),
    curve<Easing::cubicInEasing>("in-cubic"),
    curve<Easing::cubicOutEasing>("out-cubic"),
    curve<Easing::cubicInOutEasing>("in-out-cubic"),
    curve<Easing::quarticInEasing>("in-quart"),
    curve<Easing::quarticOutEasing>("out-quart"),
    curve<Easing::quarticInOutEasing>("in-out-quart"),
    curve<Easing::quinticInEasing>("in-quint"),
    curve<Easing::quinticOutEasing>("out-quint"),
    curve<Easing::quinticInOutEasing>("in-out-quint"),
    curve<Easing::exponentialInEasing>("in-expo"),
    curve<Easing::exponentialOutEasing>("out-expo"),
    curve<Easing::exponentialInOutEasing>("in-out-expo"),
    curve<Easing::circularInEasing>("in-circ"),
    curve<Easing::circularOutEasing>("out-circ"),
    curve<Easing::circularInOutEasing>("in-out-circ"),
    curve<Easing::backInEasing>("in-back"),
    curve<Easing::backOutEasing>("out-back"),
    curve<Easing::backInOutEasing>("in-out-back"),
    curve<Easing::elasticInEasing>("in-elastic"),
    curve<Easing::elasticOutEasing>("out-elastic"),
    curve<Easing::elasticInOutEasing>("in-out-elastic"),
    curve<Easing::bounceInEasing>("in-bounce"),
    curve<Easing::bounceOutEasing>("out-bounce"),
    curve<Easing::bounceInOutEasing>("in-out-bounce"),
};
// Checks the number of rows, with InOutBounce as the last enumerator, but not their order: two
// swapped rows would still compile.
static_assert(std::size(kCurves) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float eased(Ease ease, float t) {
    // The ends bypass the curve, so its rounding cannot leave a movement just short of its goal.
    // In between, back and elastic curves may go below 0 or above 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return kCurves[static_cast<std::size_t>(ease)].at(t);
}

std::optional<Ease> easeNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace quillo::engine
