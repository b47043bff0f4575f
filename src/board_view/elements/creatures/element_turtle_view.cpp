/*
 * Runs one endless chain of timers: a pause, then a blink or a hide, and after a hide another
 * pause before popping out. Each step schedules a single successor, and init starts the chain once
 * the base has ended the previous one.
 */
#include "board_view/elements/creatures/element_turtle_view.h"

#include "engine/base/random.h"

namespace quillo {
namespace {

constexpr int kBlinkPercent = 50;

/// 7 to 11.9 seconds.
float drawPause() {
    return static_cast<float>(engine::presentationRandom().range(70, 120)) / 10;
}

}  // namespace

void ElementTurtleView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    DecideAndPlayNextAnimation();
}

void ElementTurtleView::DecideAndPlayNextAnimation() {
    // Draws of 0 to 49 blink, 50 to 99 hide.
    const bool hides = engine::presentationRandom().range(0, 100) >= kBlinkPercent;
    schedule(drawPause(), [this, hides] { hides ? Hide() : Blink(); });
}

void ElementTurtleView::Blink() {
    play("Out Blink");
    DecideAndPlayNextAnimation();
}

void ElementTurtleView::Hide() {
    play("Go In");
    // The pause counts from the start of "Go In", as play does not wait.
    schedule(drawPause(), [this] { ReverseHide(); });
}

void ElementTurtleView::ReverseHide() {
    play("Pop Out");
    DecideAndPlayNextAnimation();
}

}  // namespace quillo
