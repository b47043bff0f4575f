#pragma once

#include <memory>

#include "board/elements/element_abstract.h"

namespace quillo {

/// A new element of the kind's class, for its pool. Throws std::logic_error for a kind that has none.
std::unique_ptr<ElementAbstract> makeElement(Board& board, ElementType type);

}  // namespace quillo
