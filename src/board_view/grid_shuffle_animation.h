#pragma once

#include <span>

#include "board/element_data.h"
#include "engine/base/event.h"

namespace quillo {

class GridView;

/// The two flights of a shuffle. Each calls back when every piece that has a view has arrived.
class GridShuffleAnimation {
public:
    static constexpr float TWEEN_DURATION = 0.5f;

    explicit GridShuffleAnimation(GridView& board) : gridView(board) {}

    /// Gathers the pieces in the middle of the board.
    void Begin(std::span<const Token> tokens, engine::Callback onComplete);
    /// Spreads them to their new cells.
    void Complete(std::span<const ElementData> elementGroup, engine::Callback onComplete);

private:
    GridView& gridView;
};

}  // namespace quillo
