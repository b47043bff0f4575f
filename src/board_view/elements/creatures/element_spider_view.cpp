/*
 * A tap plays "bump" from "idle" alone, so it neither interrupts a flip nor restarts a bump; the
 * flips are left for callers to start.
 */
#include "board_view/elements/creatures/element_spider_view.h"

namespace quillo {

void ElementSpiderView::OnSelectedSpecial() {
    if (isPlaying("idle")) play("bump", [this] { play("idle"); });
}

void ElementSpiderView::AnimateDropToGround() {
    playThenLoop("flip", "back idle loop");
}

void ElementSpiderView::AnimateJump() {
    play("flip");
}

}  // namespace quillo
