#pragma once

#include <memory>

#include "board/elements/element.h"

namespace quillo {

class Board;
class ElementAbstract;

/// Owns every element of one kind that a board has ever needed, and reuses those that were deleted.
class ElementPool {
public:
    ElementPool(Board& owner, ElementType elementType);
    ElementPool(ElementPool&&) noexcept;
    ~ElementPool();

    /// An element as good as new. Throws std::logic_error for a kind that has no class.
    ElementAbstract& GetInstance();
    /// Makes sure that so many can be handed out without making any.
    void Reserve(std::size_t count);
    /// Takes back a deleted element, which stays as it is until the next Recycle: its last callers may still read it.
    void ReturnInstance(ElementAbstract& element) { retired.push_back(&element); }
    void Recycle();

    /// How many are handed out.
    std::size_t InUseCount() const { return instances.size() - available.size() - retired.size(); }

private:
    Board& board;
    ElementType type;
    std::vector<std::unique_ptr<ElementAbstract>> instances;
    std::vector<ElementAbstract*> available;
    std::vector<ElementAbstract*> retired;
};

}  // namespace quillo
