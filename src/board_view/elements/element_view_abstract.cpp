/*
 * Carries a pooled view through its time on the board. The grid view ties it to a token in init,
 * startMoving turns a route into one tween sequence, and destroying hands the view back to the
 * grid view. Moves and changes end in report, removals in CompleteElementRemove. Subclasses hook
 * into these steps and keep the report at the end.
 */
#include "board_view/elements/element_view_abstract.h"

#include <algorithm>

#include "board/element_kinds.h"
#include "board_view/grid_view.h"
#include "core/quillo_const.h"
#include "engine/resources/fields.h"

namespace quillo {

void ElementViewAbstract::describe(engine::Fields& fields) {
    MatchGameViewAbstract::describe(fields);
    fields.field("container", container);
}

void ElementViewAbstract::init(const ElementData& data) {
    // Runs while `token` still holds the previous value, so setElement can see both the old and
    // the new one.
    if (gridView) gridView->setElement(*this, data.token);
    token = data.token;
    holder = data.Holder();
    shownData = data;
    // A target left from an earlier use would send a view such as the feather to the wrong
    // element.
    targetElementToken.invalidate();
    if (gridView) gridView->stopTrimming(*this);
    leaving = false;
    node().setLocalScale(1);
}

void ElementViewAbstract::onChanged(const ElementData&) {
    report();
}

void ElementViewAbstract::report() {
    gridView->SetElementActionComplete(token);
}

void ElementViewAbstract::onFinishDestroying() {
    gridView->CompleteElementRemove(this);
}

void ElementViewAbstract::markLeaving() {
    leaving = true;
    if (gridView) gridView->stopTrimming(*this);
}

void ElementViewAbstract::finishDestroyingAfter(float delay) {
    // Marked before the wait, so that the view takes no touches while it is still visible.
    markLeaving();
    if (delay <= 0) return onFinishDestroying();
    tween::sequence(*this).interval(delay).onComplete([this] { onFinishDestroying(); });
}

void ElementViewAbstract::SetContainer(ElementViewAbstract& view) {
    if (!container) return;
    view.node().setParent(container, engine::Keep::Local);
    view.node().setLocalPosition({0, 0});
    view.holder = CellHolder::Undefined;
}

void ElementViewAbstract::attachBubble(const ElementData& data) {
    // Children of other kinds, and tokens without a view, are left alone.
    ElementViewAbstract* child = gridView->GetElementView(data.child.token);
    if (!child || child->elementType != ElementType::BUBBLE) return;
    child->OnAttachedToElement();
    SetContainer(*child);
}

void ElementViewAbstract::startMoving(const RouteList& route, bool isWaterTrack) {
    constexpr float kVanishShare = 0.25f;
    constexpr float kHiddenMoveShare = 0.075f;
    const engine::Tween sequence = tween::sequence(*this);
    OnBeginMoving(sequence, isWaterTrack);
    gridView->trimToCells(*this);

    Vec2 previous = node().worldPosition();
    bool teleport = false;
    for (const CellHolder step : route) {
        // The loop only builds the sequence, so `holder` already names the last step of the route
        // while the node is still on its way. An empty route still gets its landing and its
        // report.
        holder = step;
        if (step == CellHolder::Undefined) {
            teleport = true;
            continue;
        }
        const Vec2 end = gridView->convertToPosition(step);
        const float duration = GridView::TransformMoveDuration(GridView::SECONDS_PER_UNIT, previous, end);
        // The flag is cleared here, so just the first cell after the gap is reached by vanishing.
        // Of a duration of 1 second, 0.25 goes to shrinking, 0.075 to the hidden move and 0.675 to
        // growing. The scale to grow back to is read now, before the shrinking has begun.
        if (std::exchange(teleport, false)) {
            sequence.append(tween::scale(node(), 0, duration * kVanishShare))
                .append(tween::move(node(), end, duration * kHiddenMoveShare))
                .append(tween::scale(node(), node().localScale(), duration * (1 - kVanishShare - kHiddenMoveShare)));
        } else if (isWaterTrack) {
            // A water track takes twice the usual time and has no landing.
            sequence.append(tween::move(node(), end, 2 * duration));
        } else {
            sequence.append(tween::move(node(), end, duration).ease(Ease::InQuad));
        }
        previous = end;
    }

    OnEndMovingJump(sequence, isWaterTrack);
    // Added after the landing, so the report waits for it. Trimming stops first, because the
    // report may set off the next operation on this view.
    sequence.callback([this] {
        gridView->stopTrimming(*this);
        OnCompleteMoving();
    });
}

void ElementViewAbstract::OnEndMovingJump(const engine::Tween& sequence, bool isWaterTrack) {
    constexpr float kLandingDuration = 0.25f;
    if (isWaterTrack) return;
    sequence.append(tween::punchPosition(node(), QuilloConst::JUMP_PUNCH, kLandingDuration, 1, 0).ease(Ease::InBack));
}

void ElementViewAbstract::enterBoard() {
    gridView->trimToCells(*this);
}

bool ElementViewAbstract::TakeTouch(Vec2 touchPosition) const {
    if (leaving || holder.layer != ElementLayer::TOP || holder.rc == CellRC::Undefined) return false;
    const engine::Node& board = gridView->node();
    // The node marks the centre of the top right cell, and the footprint extends left and down
    // from there. Two cells wide, it runs from 1.5 cells left of the node to 0.5 right. Working in
    // the board's own space keeps this true when the board is scaled.
    const Vec2 topRight = board.toLocal(node().worldPosition()) + QuilloConst::GRID_CELL_SIZE / 2.0f;
    const Vec2 footprint = Vec2(shownData.size.width, shownData.size.height) * QuilloConst::GRID_CELL_SIZE;
    return engine::Rect{topRight - footprint, topRight}.contains(board.toLocal(touchPosition));
}

engine::Tween ElementViewAbstract::CreateTouchTween() {
    // One strong squash of about 0.13 seconds, then a faint wobble for the remaining 0.57.
    constexpr float kDuration = 0.7f;
    constexpr float kSquashDuration = kDuration * 2 / 11;
    if (HasHintPlaying() || !shownData.isSwappable) return {};
    return tween::sequence(*this)
        .append(tween::punchScale(node(), Vec2(-0.6f), kSquashDuration, 1, 0))
        .append(tween::punchScale(node(), Vec2(0.01f), kDuration - kSquashDuration, 7, 1));
}

engine::Tween ElementViewAbstract::CreateHintTween(const engine::Tween& jointSequence) {
    constexpr float kPulseDuration = 0.3f;
    constexpr int kPulses = 3;
    const auto over = [this] { hasHintPlaying = false; };
    hintTween = tween::punchScale(node(), QuilloConst::ELEMENT_SCALE_PUNCH, kPulseDuration, 1, 1).loops(kPulses);
    // The flag is set when the pulses start, not here, as the joint sequence may begin later. It
    // is cleared on a kill too, so a hint cut short does not block touch tweens. The touch tween
    // is killed because both work on the node's scale.
    hintTween.onComplete(over).onKill(over).onStart([this] {
        hasHintPlaying = true;
        gridView->KillElementTouchTween();
    });
    jointSequence.join(hintTween);
    return hintTween;
}

}  // namespace quillo
