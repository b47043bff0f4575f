/*
 * Swells the feather, then flies it to its kakapo while it shrinks, one second in all, and
 * completes its removal on arrival. The kakapo's position is read once, before the flight.
 */
#include "board_view/elements/creatures/element_kakapo_feather_view.h"

#include "board_view/grid_view.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace quillo {
namespace {

constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kArrivalScale = 0.4f;
constexpr float kFlightSeconds = 0.7f;

}  // namespace

bool ElementKakapoFeatherView::Remove() {
    const ElementViewAbstract* kakapo = gridView->GetElementView(targetElementToken);
    // With no kakapo to fly to, false leaves the destroying to the board view.
    if (!kakapo) return false;
    const Vec2 target = kakapo->node().worldPosition();
    node().moveLast();
    // The different eases for x and y bend the path: the feather moves mostly sideways at first
    // and mostly vertically at the end.
    tween::sequence(tenancy())
        .append(tween::scale(node(), kLiftScale, kLiftSeconds).ease(Ease::OutSine))
        .append(tween::moveX(node(), target.x, kFlightSeconds).ease(Ease::OutSine))
        .join(tween::moveY(node(), target.y, kFlightSeconds).ease(Ease::InSine))
        .join(tween::scale(node(), kArrivalScale, kFlightSeconds).ease(Ease::InSine))
        .onComplete([this] { gridView->CompleteElementRemove(this); });
    return true;
}

}  // namespace quillo
