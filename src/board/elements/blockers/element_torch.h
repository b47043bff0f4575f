#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// Lit by a hit, it burns on until every torch does; then all are collected together.
class ElementTorch final : public ElementResistibleAbstract {
public:
    static constexpr int LIT_CHARGE = 0;
    static constexpr int NO_LIGHT_CHARGE = 1;

    explicit ElementTorch(Board& owner) : ElementResistibleAbstract(owner, ElementType::TORCH, NO_LIGHT_CHARGE) {}

    bool SetCellHolder(CellHolder holder) override;

private:
    bool canClear() const override;
    void resist(IElement* activator) override;
};

}  // namespace quillo
