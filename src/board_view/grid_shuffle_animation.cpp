/*
 * Moves the pieces of a shuffle to the board's middle and out again, joining the flights of each
 * phase into one sequence that carries the caller's callback.
 */
#include "board_view/grid_shuffle_animation.h"

#include "board_view/grid_view.h"

namespace quillo {

void GridShuffleAnimation::Begin(std::span<const Token> tokens, engine::Callback onComplete) {
    const engine::Tween flights = tween::sequence(gridView).onComplete(std::move(onComplete));
    for (const Token token : tokens) {
        if (engine::Node* piece = gridView.getElement(token)) {
            flights.join(tween::move(*piece, gridView.node().worldPosition(), TWEEN_DURATION));
        }
    }
}

void GridShuffleAnimation::Complete(std::span<const ElementData> elementGroup, engine::Callback onComplete) {
    const engine::Tween flights = tween::sequence(gridView).onComplete(std::move(onComplete));
    for (const ElementData& element : elementGroup) {
        ElementViewAbstract* view = gridView.GetElementView(element.token);
        if (!view) continue;
        const CellHolder holder = element.Holder();
        const engine::Tween flight = tween::move(view->node(), gridView.convertToPosition(holder), TWEEN_DURATION);
        // The view keeps its old holder during the flight and takes the new one on landing. The
        // holder is captured by value, since the caller's span may be gone by then.
        flights.join(flight.onComplete([view, holder] { view->holder = holder; }));
    }
}

}  // namespace quillo
