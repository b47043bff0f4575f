/*
 * Plays a hit on the waffle maker and throws what it makes. The new node gets a random picture and
 * rises; when the rise is done it is thrown, and the report follows at once without waiting for
 * the flight.
 */
#include "board_view/elements/containers/element_drum_view.h"

#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {
namespace {

constexpr float kRise = 0.5f;
constexpr float kFlightSeconds = 0.65f;

}  // namespace

void ElementDrumView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("sprNotes", sprNotes);
    fields.field("psSteam", psSteam);
}

void ElementDrumView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    play("collect_for_test");
    playBurst(psSteam);
    engine::Node& note = createItem(*engine::resources().loadTemplate("prefab/drum-note"));
    // The index is random rather than a charge: showCharge here just picks one picture out of
    // sprNotes.
    showCharge(note.get<engine::Image>(), sprNotes,
               engine::presentationRandom().range(0, static_cast<int>(sprNotes.size())));
    riseOf(note, kRise).onComplete([this, &note, goal = engine::Handle(&goalView), goalData] {
        throwItem(note, goal, goalData, BezierType::QUADRATIC, kFlightSeconds);
        report();
    });
}

}  // namespace quillo
