/*
 * Hands out elements from a free list and makes new ones only when it runs short; instances owns
 * them all, while available and retired merely point to them.
 */
#include "board/element_pool.h"

#include "board/elements/element_classes.h"

namespace quillo {

ElementPool::ElementPool(Board& owner, ElementType elementType) : board(owner), type(elementType) {}
// Defaulted here, where the element classes are included, because destroying the owned elements
// needs the complete type.
ElementPool::ElementPool(ElementPool&&) noexcept = default;
ElementPool::~ElementPool() = default;

ElementAbstract& ElementPool::GetInstance() {
    Reserve(1);
    ElementAbstract& element = *available.back();
    available.pop_back();
    // Runs for new and reused elements alike.
    element.onInstantiated();
    return element;
}

void ElementPool::Reserve(std::size_t count) {
    while (available.size() < count) available.push_back(instances.emplace_back(makeElement(board, type)).get());
}

void ElementPool::Recycle() {
    if (retired.empty()) return;
    available.insert(available.end(), retired.begin(), retired.end());
    retired.clear();
}

}  // namespace quillo
