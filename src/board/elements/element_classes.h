#pragma once

#include <memory>
#include <span>

#include "board/elements/element_abstract.h"

namespace quillo {

/// Stands in the list of kinds for a kind that has no class.
struct NoElementClass;

/// The class of one element kind.
struct ElementClass {
    ElementType type;
    std::unique_ptr<ElementAbstract> (*make)(Board&);
};

/// Every kind that has a class, in the order of ElementType. FIREFLY has none.
std::span<const ElementClass> elementClasses();

/// A new element of the kind's class, for its pool. Throws std::logic_error for a kind that has none.
std::unique_ptr<ElementAbstract> makeElement(Board& board, ElementType type);

}  // namespace quillo
