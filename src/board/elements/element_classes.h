#pragma once

#include <memory>
#include <optional>
#include <span>

#include "board/elements/element_abstract.h"
#include "core/booster_type.h"

namespace quillo {

/// The class of one element kind, and the booster that a board-booster kind is.
struct ElementClass {
    ElementType type;
    std::unique_ptr<ElementAbstract> (*make)(Board&);
    std::optional<BoosterType> boosterType;
};

/// Every kind that has a class, in the order in which the contexts bind them. FIREFLY has none.
std::span<const ElementClass> elementClasses();

/// A new element of the kind's class, for its pool. Throws std::logic_error for a kind that has none.
std::unique_ptr<ElementAbstract> makeElement(Board& board, ElementType type);

}  // namespace quillo
