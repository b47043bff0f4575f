/*
 * Plays a soap bubble's animations and carries it across the board. A move begins with a take-off,
 * whose end hands over to a flight on the board's own node, and the landing reports the view.
 * Without a valid target there is no flight, and the grid removes the view at once.
 */
#include "board_view/elements/spreaders/element_bubble_view.h"

#include <cmath>

#include "board_view/grid_view.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"

namespace quillo {
namespace {

constexpr float kGrowSeconds = 0.1f;

// The upper bound goes up by one so that `most` itself can be drawn: (11, 13) gives 1.1, 1.2 or
// 1.3.
float drawTenths(int least, int most) {
    return static_cast<float>(engine::presentationRandom().range(least, most + 1)) / 10;
}

}  // namespace

void ElementBubbleView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psPop", psPop);
}

void ElementBubbleView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    SetStage(Stage::IDLE_ON_ELEMENT);
}

void ElementBubbleView::startDestroying() {
    playBurst(psPop);
    ElementSpecialView::startDestroying();
}

void ElementBubbleView::OnAttachedToElement() {
    SetStage(Stage::ATTACH_TO_ELEMENT);
}

void ElementBubbleView::SetStage(Stage stage) {
    if (stage == Stage::ATTACH_TO_ELEMENT) {
        playThenLoop("bubb_attach_to", "bubb_idle_on_element");
    } else {
        loop(stage == Stage::IDLE_ON_SPONGE ? "bubb_idle_on_sponge" : "bubb_idle_on_element");
    }
}

void ElementBubbleView::Move(CellHolder targetHolder) {
    if (targetHolder.IsValid()) {
        play("bubb_take_off", [this, targetHolder] { fly(targetHolder); });
    } else {
        // This deletes the view and reports it, so a move that has nowhere to fly still gives the
        // board its report.
        gridView->CompleteElementRemove(this);
    }
}

void ElementBubbleView::fly(CellHolder targetHolder) {
    loop("bubb_fly_to");
    node().setParent(&gridView->node());
    tween::scale(node(), 1, kGrowSeconds).ownedBy(tenancy());
    const Vec2 end = gridView->convertToPosition(targetHolder);
    // The arc grows with the vertical distance: for 200 units the jump is 220 to 260 high.
    const float height = std::abs(node().worldPosition().y - end.y) * drawTenths(11, 13);
    const float seconds = drawTenths(7, 12);
    const Ease ease = engine::presentationRandom().range(0, 100) < 50 ? Ease::OutSine : Ease::OutQuad;
    tween::jump(node(), end, height, 1, seconds).ease(ease).ownedBy(tenancy()).onComplete([this] { report(); });
}

}  // namespace quillo
