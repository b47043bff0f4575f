/*
 * Animates pieces that change places: accepted and refused swaps, falls along routes, and the
 * shuffle of the whole board. Swaps run as sequences that report both tokens at the end, even if a
 * view is missing. Falls and shuffles are routines that last several frames, so they take their
 * data by value. A shuffle is split over two calls from outside, Begin and Complete, which meet in
 * shuffle through shuffledElements.
 */
#include <algorithm>

#include "board/element_route_map.h"
#include "board_view/grid_view.h"
#include "engine/base/log.h"
#include "match/turns/element_swap_command.h"

namespace quillo {

void GridView::SwapElements(ElementSwapData data) {
    engine::log::debug("SwapElements");
    const engine::Tween sequence = tween::sequence(*this);
    ElementViewAbstract* origin = expectView(data.origin, "SwapElements");
    ElementViewAbstract* destination = expectView(data.destination, "SwapElements");
    if (origin && destination) {
        engine::Node& first = origin->node();
        engine::Node& second = destination->node();
        // Brings the origin above the destination. With indices 2 and 5, the origin moves to 5 and
        // the destination to 2; if the origin is already above, nothing changes.
        if (const int below = first.siblingIndex(), above = second.siblingIndex(); below < above) {
            first.setSiblingIndex(above);
            second.setSiblingIndex(below);
        }
        const float duration = TransformMoveDuration(SECONDS_PER_UNIT, first.worldPosition(), second.worldPosition());
        const auto moveTo = [duration](ElementViewAbstract* view, const ElementViewAbstract& other) {
            return tween::move(view->node(), other.node().worldPosition(), duration)
                .onComplete([view, holder = other.holder] { view->holder = holder; });
        };
        sequence.join(moveTo(origin, *destination)).join(moveTo(destination, *origin));
    }
    // The tokens are reported before onSwapFinish is called, and both happen even when nothing
    // could be moved.
    sequence.onComplete([this, data] {
        report(std::array{data.origin, data.destination});
        elementSwapCommand->onSwapFinish(data);
    });
}

void GridView::OnElementSwapRefused(ElementSwapData data) {
    constexpr float kNudge = 7;
    constexpr float kNudgeDuration = 0.2f;
    const engine::Tween sequence = tween::sequence(*this);
    const ElementViewAbstract* origin = expectView(data.origin, "OnElementSwapRefused");
    const ElementViewAbstract* destination = expectView(data.destination, "OnElementSwapRefused");
    if (origin && destination) {
        // The direction has length 1 before scaling, so the push is equally strong whatever the
        // distance. A neighbour to the right gives (7, 0) for the origin and (-7, 0) for the
        // destination.
        const Vec2 nudge =
            engine::normalized(destination->node().worldPosition() - origin->node().worldPosition()) * kNudge;
        sequence.join(tween::punchPosition(origin->node(), nudge, kNudgeDuration, 1, 1))
            .join(tween::punchPosition(destination->node(), -nudge, kNudgeDuration, 1, 1));
    }
    sequence.onComplete([this, data] { report(std::array{data.origin, data.destination}); });
}

void GridView::OnElementSelectedSpecial(Token token) {
    if (ElementViewAbstract* view = GetElementView(token)) view->OnSelectedSpecial();
}

void GridView::OnElementSwapRefusedSpecial(Token token) {
    if (ElementViewAbstract* view = GetElementView(token)) view->OnSwapRefusedSpecial();
}

void GridView::onElementMoved(bool isWaterTrack) {
    // Empties the route map, starting one routine for each record. The element and its route are
    // copied into the routine, so it does not depend on the record afterwards.
    while (const auto* record = elementRouteMap->PopElementRoute()) {
        engine::startRoutine(*this, fall(record->element->toElementData(), record->route, isWaterTrack));
    }
    IncreaseMatchSFX();
}

// A piece that has no view yet is created at the first cell of its route, and that cell is
// dropped: for a route A, B, C it appears at A and moves through B and C. Movement starts a frame
// later, and if there is still no view the token is reported instead.
engine::Routine GridView::fall(ElementData element, RouteList route, bool isWaterTrack) {
    co_await engine::nextFrame();
    if (!GetElementView(element.token) && !route.empty()) {
        const CellRC start = route.front().rc;
        route.erase(route.begin());
        ElementViewAbstract* view = CreateElement(element, convertToPosition(start));
        // A start that is no cell of the board means that the piece comes in from outside.
        if (view && !hasCell(start)) view->enterBoard();
    }
    co_await engine::nextFrame();
    if (ElementViewAbstract* view = viewOrReport(element.token, "onElementMoved"))
        view->startMoving(route, isWaterTrack);
}

void GridView::OnGridShufflingBegin(std::span<const Token> tokens, Callback onComplete) {
    // The tokens are copied because the routine is still running after the caller's span may have
    // gone.
    engine::startRoutine(*this, shuffle({tokens.begin(), tokens.end()}, std::move(onComplete)));
}

void GridView::OnGridShufflingComplete(std::span<const ElementData> elementGroup) {
    shuffledElements.emplace(elementGroup.begin(), elementGroup.end());
}

// If the rules find no arrangement the level ends, and the pieces stay gathered.
engine::Routine GridView::shuffle(std::vector<Token> tokens, Callback onComplete) {
    // Without this, the arrangement of an earlier shuffle would satisfy the wait below.
    shuffledElements.reset();
    bool gathered = false;
    // The flag lives in the routine's own frame, which stays alive while it waits for the flag.
    gridShuffleAnimation.Begin(tokens, [&gathered] { gathered = true; });
    // The gathering and the new arrangement can finish in either order; the pieces are dealt out
    // once both are there.
    co_await engine::until([this, &gathered] { return gathered && shuffledElements; });
    gridShuffleAnimation.Complete(*shuffledElements, std::move(onComplete));
}

}  // namespace quillo
