/*
 * Plays the idle animation after a random pause and then schedules the next round, until a new
 * init ends the chain along with the tenancy.
 */
#include "board_view/elements/creatures/element_bee_view.h"

#include "engine/base/random.h"

namespace quillo {
namespace {

/// 4 to 5.8 seconds.
float drawPause() {
    // A draw of 23 gives 4.6 seconds.
    return static_cast<float>(engine::presentationRandom().range(20, 30)) / 5;
}

}  // namespace

void ElementBeeView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    scheduleIdle();
}

void ElementBeeView::scheduleIdle() {
    schedule(drawPause(), [this] {
        play("idle ani");
        scheduleIdle();
    });
}

}  // namespace quillo
