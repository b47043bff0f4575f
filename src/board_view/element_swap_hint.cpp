/*
 * Waits seven idle seconds, then pulses the pieces in an endless loop with four seconds of rest in
 * each round. Both ways to `Run` pass through `Stop`, so an old wait or pulse never goes on beside
 * the new one.
 */
#include "board_view/element_swap_hint.h"

#include "board_view/grid_view.h"

namespace quillo {
namespace {

constexpr float kIdleSeconds = 7;
constexpr float kRestSeconds = 4;

}  // namespace

void ElementSwapHint::Run(std::span<const Token> tokens) {
    elementGroup.assign(tokens.begin(), tokens.end());
    Run();
}

void ElementSwapHint::Run() {
    Stop();
    if (!elementGroup.empty()) wait = engine::after(gridView, kIdleSeconds, [this] { pulse(); });
}

void ElementSwapHint::Stop() {
    wait.stop();
    // Rewound first, or the pieces would keep the size they had at the kill.
    hintTween.rewind().kill();
}

void ElementSwapHint::pulse() {
    hintTween = tween::sequence(gridView).loops(engine::kForever);
    for (const Token token : elementGroup) {
        // Looked up only now, as a piece may have gone during the wait.
        if (ElementViewAbstract* view = gridView.GetElementView(token)) view->CreateHintTween(hintTween);
    }
    hintTween.interval(kRestSeconds);
}

}  // namespace quillo
