/*
 * Plays a safe's door and launches the ring it gives. Charge 0 opens the door; another charge
 * shows the empty box for half a second, then shuts it. A change that carries a given unit also
 * creates a ring at the launch pad.
 */
#include "board_view/elements/containers/quillo_element_safe_box_view.h"

#include "board_view/grid_view.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

constexpr int kOpen = 0;
constexpr float kEmptySeconds = 0.5f;

}  // namespace

void QuilloElementSafeBoxView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.required("LaunchPad", LaunchPad);
    fields.field("psHit", psHit);
}

void QuilloElementSafeBoxView::onChanged(const ElementData& data) {
    if (data.charge == kOpen) {
        playThenLoop("dooropen", "opened-idle");
    } else if (skeleton) {
        skeleton->play("empty-openbox");
        skeleton->queue("doorclose-withoutring", false, kEmptySeconds);
        skeleton->queue("closed-idle");
    }
    playBurst(psHit);
    if (const auto* given = std::get_if<GivenUnit>(&data.custom)) launchRing(*given);
    ElementSpecialView::onChanged(data);
}

// The ring's action has to end whichever way this goes: with no view it is completed here, and a
// ring that no goal takes is destroyed instead of thrown.
void QuilloElementSafeBoxView::launchRing(const GivenUnit& given) {
    ElementViewAbstract* ring = gridView->CreateElement(given.element, *LaunchPad);
    if (!ring) {
        gridView->SetElementActionComplete(given.element.token);
    } else if (!given.goal || !gridView->ThrowElementIntoGoal(*ring, *given.goal)) {
        ring->startDestroying();
    }
}

}  // namespace quillo
