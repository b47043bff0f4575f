/*
 * Takes a butterfly through idling, flying up and flying away. A move or a departure cancels the
 * pending idle timer, and the end of "fly up" starts a new one. A departure reports before its
 * flight begins, so the end of the flight just deletes the view.
 */
#include "board_view/elements/creatures/element_butterfly_view.h"

#include "board_view/grid_view.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

constexpr float kLongestIdlePause = 0.5f;
constexpr float kFlyUpOffset = 0.9f;

}  // namespace

void ElementButterflyView::init(const ElementData& data) {
    ElementWingedView::init(data);
    SetColor(data.color);
    StartIdle();
}

void ElementButterflyView::OnBeginMoving(const engine::Tween& sequence, bool isWaterTrack) {
    // A timer left running would replace "fly up" with "idle" in mid-move.
    idleTimer_.stop();
    play("fly up", [this] { StartIdle(); });
    // Set after play, so that it applies to the new animation, which thus starts 0.9 seconds in.
    if (skeleton) skeleton->current()->trackTime = kFlyUpOffset;
    ElementWingedView::OnBeginMoving(sequence, isWaterTrack);
    node().moveLast();
}

// A butterfly alights without a bump.
void ElementButterflyView::OnEndMovingJump(const engine::Tween&, bool) {}

void ElementButterflyView::startFlyingAway() {
    idleTimer_.stop();
    report();
    flyOff("fly away", [this] { gridView->DeleteElement(this); });
}

void ElementButterflyView::startDestroying() {
    startFlyingAway();
}

void ElementButterflyView::StartIdle() {
    idleTimer_ =
        engine::after(tenancy(), engine::presentationRandom().range(0.0f, kLongestIdlePause), [this] { loop("idle"); });
}

}  // namespace quillo
