#pragma once

#include "board/elements/element_staged_abstract.h"

namespace quillo {

/// Covers four cells and blows bubbles over the board at every third hit.
class ElementBubbleSponge final : public ElementStagedAbstract {
public:
    /// Its charge, as its view names it.
    enum Stage { STAGE_2, STAGE_1, IDLE };
    static constexpr int MAX_BUBBLE_SPREADS = 3;

    explicit ElementBubbleSponge(Board& owner) : ElementStagedAbstract(owner, ElementType::BUBBLE_SPONGE, IDLE) {}

    ElementSize Size() const override { return ElementSize::Double; }

private:
    void discharge(ElementData& change) override;
};

}  // namespace quillo
