#pragma once

#include "board/elements/element_matchable_abstract.h"

namespace quillo {

/// A piece that matches only other bees, and leaves honey on the bare floor where it is cleared.
class ElementBee final : public ElementMatchableAbstract {
public:
    explicit ElementBee(Board& owner) : ElementMatchableAbstract(owner, ElementType::BEE) {}

    bool IsMovable() const override { return true; }
    bool IsShuffling() const override { return false; }
    void clear(bool visible) override;
    void OnRemoveComplete() override;

private:
    bool wasCleared = false;
};

}  // namespace quillo
