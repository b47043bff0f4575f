#pragma once

#include <span>
#include <vector>

#include "core/token.h"
#include "engine/tween/tween.h"

namespace quillo {

class GridView;

/// Makes the pieces of a possible move pulse once the player has been idle for a while.
class ElementSwapHint {
public:
    explicit ElementSwapHint(GridView& board) : gridView(board) {}

    /// Starts the wait afresh: for these pieces, or for those last given.
    void Run(std::span<const Token> tokens);
    void Run();
    /// Ends the wait or the pulses, and leaves the pieces at their normal size.
    void Stop();

private:
    void pulse();

    GridView& gridView;
    std::vector<Token> elementGroup;
    engine::Timer wait;
    engine::Tween hintTween;
};

}  // namespace quillo
