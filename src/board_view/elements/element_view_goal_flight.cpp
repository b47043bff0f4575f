/*
 * Flies a collected piece to its goal on the screen. startFlyingToGoal starts a routine that moves
 * the node under the goal's grandparent, steps it along a Bezier curve once a frame, puts it back
 * under its old parent, and then has the goal animate and runs the callback, which deletes the
 * element. Both nodes are held by handles and tested again after waiting, since either may go away
 * during the flight.
 */
#include <algorithm>

#include "board_view/elements/element_view_abstract.h"
#include "board_view/grid_view.h"
#include "core/util/utils.h"
#include "engine/base/run.h"
#include "engine/ui/image.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {
namespace {

constexpr float kFlightDuration = 0.5f;
constexpr float kCubicFlightDuration = 1.3f;
constexpr float kFireflyScale = 0.5f;
// In world units.
constexpr float kSwing = 6;
constexpr Vec2 kAboveBasket{0, 0.7f};
constexpr Vec2 kAboveHunter{0, 2};
constexpr Vec2 kAboveJar{0, 0.3f};

/// Swells a little, then shrinks to half.
float CalculateScale(float t) {
    // At t = 0 this gives 1, at t = 1/3 its peak of about 1.17, and at t = 1 it gives 0.5.
    return 1 + t - 1.5f * t * t;
}

/// The control points of the flight from `s` to the goal at `e`.
std::vector<Vec2> flightCurve(BezierType type, Vec2 s, Vec2 e, GoalViewType goal) {
    // The lift bends only the inner control points of the curve, while the hunter's offset moves
    // the end point itself.
    const Vec2 lift = goal == GoalViewType::BASKET ? kAboveBasket : Vec2(0);
    const Vec2 end = goal == GoalViewType::HUNTER ? e + kAboveHunter : e;
    const auto across = [&](float part, float y) { return Vec2(engine::lerp(s.x, e.x, part), y) + lift; };
    const float drop = s.y - e.y;
    switch (type) {
        case BezierType::QUADRATIC:
            return {s, across(0.5f, e.y + kSwing), end};
        case BezierType::CUBIC:
            return {s, across(0.3f, s.y - kSwing), across(0.7f, e.y + kSwing), end};
        case BezierType::HIGHER_ORDER:
            return {s, Vec2(-s.x, s.y) + lift, Vec2(s.x, s.y - drop / 2) + lift, Vec2(-s.x, e.y + drop / 4) + lift,
                    end};
        case BezierType::FIREFLY:
            break;
    }
    // The inner points lie on opposite sides of the middle, so the path is an S. From (0, 0) to
    // (4, 0) they are (2, -2) and (2, 2).
    const Vec2 start = s + kAboveJar;
    const Vec2 middle = (start + end) / 2.0f;
    const Vec2 aside = Vec2(end.y - start.y, start.x - end.x) / 2.0f;
    return {start, middle + aside, middle - aside, end};
}

}  // namespace

void ElementViewAbstract::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    markLeaving();
    engine::startRoutine(*this, FlyToObjectAfterBeingCollected(&node(), &goalView, goalData, BezierType::QUADRATIC, 0,
                                                               [this] { gridView->DeleteElement(this); }));
    // Does not wait for the flight to end.
    report();
}

engine::Routine ElementViewAbstract::FlyToObjectAfterBeingCollected(engine::Handle<engine::Node> flying,
                                                                    engine::Handle<GoalAbstractView> goalView,
                                                                    std::optional<GoalData> goalData,
                                                                    BezierType bezierType, float duration,
                                                                    engine::Callback callBack) {
    if (flying && goalView) {
        const engine::Handle<engine::Node> home = flying->parent();
        flying->setParent(goalView->node().parent()->parent());
        flying->moveLast();

        const GoalViewType goalType = goalView->GetGoalViewType();
        // Must come before the duration and easing are chosen, so that a flight to a hunter gets
        // the quadratic's values too: a duration of 0 becomes 0.5, even if a cubic was asked for.
        if (goalType == GoalViewType::HUNTER) bezierType = BezierType::QUADRATIC;
        if (duration == 0) duration = bezierType == BezierType::CUBIC ? kCubicFlightDuration : kFlightDuration;
        const bool isFirefly = bezierType == BezierType::FIREFLY;
        const Ease ease = isFirefly || bezierType == BezierType::CUBIC ? Ease::InOutSine : Ease::Linear;
        const auto curve = flightCurve(bezierType, flying->worldPosition(), goalView->node().worldPosition(), goalType);

        for (const double start = engine::time(); flying;) {
            const float progress = static_cast<float>(engine::time() - start) / duration;
            const float t = engine::eased(ease, progress);
            flying->setWorldPosition(Utils::CalculateHigherOrderBezierPoint(curve, t));
            flying->setLocalScale(isFirefly ? kFireflyScale : CalculateScale(t));
            // Tested after the piece is placed, so that the last step is drawn before the loop
            // ends.
            if (progress >= 1) break;
            co_await engine::nextFrame();
        }
        if (flying) {
            flying->setParent(home);
            for (auto* image : flying->getAllInChildren<engine::Image>()) image->setColor(engine::kWhite);
        }
    }
    // Also reached when a handle was empty from the start, so a missing goal does not keep the
    // callback from running.
    if (goalView) goalView->AnimateTaking(goalData);
    if (callBack) callBack();
}

}  // namespace quillo
