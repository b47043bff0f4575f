#pragma once

#include "board/elements/element.h"

namespace quillo {

class Board;

/// Moves a climber up to the next cell of its column, trading places with what is there, and records the routes. Under
/// something that cannot move it gets a route on the spot. Gives false when there is no cell above it.
bool TryRouteElement(Board& board, IElement& climber);
bool isAtTop(const Board& board, const IElement& climber);
/// Keeps the elements that have a route out of matches until they have been moved.
void activateRoutedElements(Board& board);

}  // namespace quillo
