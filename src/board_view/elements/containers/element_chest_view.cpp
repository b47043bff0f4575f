/*
 * Plays a chest's reaction to its charge, and throws the gem. A change cuts off the running
 * animation and starts waking or opening; a throw makes a gem, lets it rise, then sends it off and
 * reports.
 */
#include "board_view/elements/containers/element_chest_view.h"

#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {
namespace {

constexpr int kAwake = 0;
constexpr float kOpeningSeconds = 0.2f;
constexpr float kRise = 0.2f;

}  // namespace

void ElementChestView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.required("stuff", stuff);
    fields.field("psHit", psHit);
}

void ElementChestView::onChanged(const ElementData& data) {
    // Ends a chain still running from the last hit before the new animation starts.
    if (skeleton) skeleton->clearTracks();
    if (data.charge == kAwake) {
        play("Open Eyes");
    } else {
        play("Open", [this] { play("Open Idle", [this] { play("Close"); }); });
    }
    playBurst(psHit);
    ElementSpecialView::onChanged(data);
}

void ElementChestView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    engine::Node& gem = createItem(*stuff);
    // The rise ends in a later frame, so the goal is kept by handle and its data by copy.
    riseOf(gem, kRise).delay(kOpeningSeconds).onComplete([this, &gem, goal = engine::Handle(&goalView), goalData] {
        throwItem(gem, goal, goalData, BezierType::QUADRATIC);
        report();
    });
}

}  // namespace quillo
