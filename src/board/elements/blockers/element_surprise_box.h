#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Breaks at the first hit and turns into a booster or a coconut.
class ElementSurpriseBox final : public ElementResistibleAbstract {
public:
    explicit ElementSurpriseBox(Board& owner) : ElementResistibleAbstract(owner, ElementType::SURPRISE_BOX, 0) {}

    bool IsMovable() const override { return true; }
    void clear(bool visible) override;
};

}  // namespace quillo
