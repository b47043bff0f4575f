/*
 * Keeps a queue of up to three bubbles that sit on the sponge until SpreadBubble sends them off,
 * oldest first. Changes of charge run as routines that play the swelling and add bubbles partway
 * through: one in the first stage and two in the second. Returning to idle, or a new init, deletes
 * those still waiting.
 */
#include "board_view/elements/spreaders/element_bubble_sponge_view.h"

#include <utility>

#include "board/element_kinds.h"
#include "board_view/elements/spreaders/element_bubble_view.h"
#include "board_view/grid_view.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

// The charge counts down: 2 is idle, 1 the first stage and 0 the second.
enum Charge : int { kStage2, kStage1, kIdle };
constexpr std::size_t kMostBubbles = 3;
/// Of the swelling animation.
constexpr float kBubblesAt = 0.4f;

}  // namespace

void ElementBubbleSpongeView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.required("bubbleHolder1", bubbleHolder1);
    fields.required("bubbleHolder2", bubbleHolder2);
    fields.required("bubbleHolder3", bubbleHolder3);
    fields.field("psHit", psHit);
}

void ElementBubbleSpongeView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    popWaitingBubbles();
    start(SetStage(data.charge));
}

void ElementBubbleSpongeView::onChanged(const ElementData& data) {
    playBurst(psHit);
    start(change(data));
}

void ElementBubbleSpongeView::SpreadBubble(const ElementData& bubble, CellHolder targetHolder) {
    // A bubble may be called for before the swelling has made one, so one is made on the spot. If
    // that fails too, the token is completed at once, so that nobody waits for this bubble.
    if (bubblesQueue.empty()) CreateBubble(bubbleHolder1);
    if (bubblesQueue.empty()) {
        gridView->SetElementActionComplete(bubble.token);
        return;
    }
    ElementBubbleView* view = bubblesQueue.front();
    bubblesQueue.pop_front();
    view->init(bubble);
    view->Move(targetHolder);
}

// Takes the data by value, since a reference could dangle once the routine has been suspended.
engine::Routine ElementBubbleSpongeView::change(ElementData data) {
    co_await SetStage(data.charge);
    ElementSpecialView::onChanged(data);
}

engine::Routine ElementBubbleSpongeView::SetStage(int charge) {
    if (charge == kIdle) {
        // Bubbles are launched before this change, so those still here have found no target.
        popWaitingBubbles();
        loop("idle");
        co_return;
    }
    // Any charge other than 2 or 1 is handled as the second stage.
    const bool isFirst = charge == kStage1;
    playThenLoop(isFirst ? "idle_to_stage1" : "stage1_to_stage2", isFirst ? "stage1_idle" : "stage2_idle");
    if (const auto swelling = skeleton ? skeleton->current() : nullptr)
        co_await swelling->past(swelling->duration() * kBubblesAt);
    // Without a skeleton there is no wait, and the bubbles appear at once.
    CreateBubble(isFirst ? bubbleHolder1 : bubbleHolder2);
    if (!isFirst) CreateBubble(bubbleHolder3);
}

void ElementBubbleSpongeView::CreateBubble(engine::Node* anchor) {
    if (bubblesQueue.size() >= kMostBubbles) return;
    auto* view = dynamic_cast<ElementBubbleView*>(gridView->GetElementInstance(ElementType::BUBBLE, *anchor));
    if (!view) return;
    // Blank data for now; SpreadBubble calls init again with the real element.
    view->init({});
    view->SetStage(ElementBubbleView::Stage::IDLE_ON_SPONGE);
    bubblesQueue.emplace_back(view);
}

void ElementBubbleSpongeView::popWaitingBubbles() {
    // The queue is emptied before the first deletion, so it never holds a deleted bubble.
    for (ElementBubbleView* waiting : std::exchange(bubblesQueue, {})) gridView->DeleteElement(waiting);
}

}  // namespace quillo
