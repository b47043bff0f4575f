/*
 * Shows a geyser's charge as it heats up and erupts. Each change ends in the idle of the new
 * state: "1 Hit" leads to "2 Idle", "2 Hit" to "3 Idle", and "3 Hit", the eruption, back to "1
 * Idle". Smoke is started only by the boiling charge and stopped by the others.
 */
#include "board_view/elements/spreaders/element_geyser_view.h"

#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

enum Charge : int { kBoiling, kBubbling, kCalm };
constexpr int kHeatTrack = 2;

}  // namespace

void ElementGeyserView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psFewer", psFewer);
    fields.field("psMore", psMore);
    fields.field("psSmoke", psSmoke);
}

void ElementGeyserView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    if (psSmoke) psSmoke->stop();
}

void ElementGeyserView::onChanged(const ElementData& data) {
    if (psSmoke) data.charge == kBoiling ? psSmoke->play() : psSmoke->stop();
    if (data.charge == kCalm) {
        playThenLoop("3 Hit", "1 Idle");
        schedule(kEruptionDelay, [this] {
            playBurst(psMore);
            // The fade loops on a track of its own, apart from the hit and idle, so it has to be
            // ended separately.
            if (skeleton) skeleton->clearTrack(kHeatTrack);
        });
    } else if (data.charge == kBubbling) {
        playBurst(psFewer);
        playThenLoop("1 Hit", "2 Idle");
    } else if (data.charge == kBoiling) {
        playBurst(psMore);
        play("2 Hit", [this] {
            loop("3 Idle");
            if (skeleton) skeleton->play("3 Fade", true, kHeatTrack);
        });
    }
    ElementSpecialView::onChanged(data);
}

}  // namespace quillo
