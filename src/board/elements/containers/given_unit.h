#pragma once

#include <string_view>

#include "board/elements/element.h"

namespace quillo {

class Board;

/// Counts a book or ring that a hit has drawn out, and keeps it active until its view reports; then it is deleted.
GivenUnit giveUnit(Board& board, IElement& unit, std::string_view activityName);

}  // namespace quillo
