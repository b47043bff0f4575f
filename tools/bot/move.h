#pragma once

#include <optional>
#include <vector>

#include "board/cell.h"

namespace quillo {
class Grid;
struct TutorialData;
}  // namespace quillo

namespace quillo::bot {

/// A turn: a swap of two cells, or a tap on one.
struct Move {
    CellRC from;
    std::optional<CellRC> to;

    friend bool operator==(const Move&, const Move&) = default;
};

/// Every turn that the game would accept now. A swap of two boosters comes both ways, since their blast is centred on
/// where the dragged one ends.
std::vector<Move> legalMoves(Grid& grid);

/// The turn that a tutorial step asks for; none for a step that only its button ends.
std::optional<Move> tutorialMove(const TutorialData& step, const Grid& grid);

}  // namespace quillo::bot
