#pragma once

#include "board/elements/element_matchable_abstract.h"

namespace quillo {

/// The plain coloured piece.
class ElementSimple final : public ElementSimpleAbstract {
public:
    explicit ElementSimple(Board& owner) : ElementSimpleAbstract(owner, ElementType::SIMPLE) {}
};

/// What a clam turns plain pieces into. It matches only other pearls.
class ElementClamPearl final : public ElementMatchableAbstract {
public:
    explicit ElementClamPearl(Board& owner) : ElementMatchableAbstract(owner, ElementType::CLAM_PEARL) {}

    bool IsMovable() const override { return true; }
};

/// Holds the place of a piece that the cascade is about to spawn.
class ElementSpawn final : public ElementAbstract {
public:
    explicit ElementSpawn(Board& owner) : ElementAbstract(owner, ElementType::NONE) {}

    bool IsMovable() const override { return true; }

private:
    bool canClear() const override { return false; }
};

}  // namespace quillo
