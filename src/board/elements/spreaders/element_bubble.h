#pragma once

#include "board/elements/element_abstract.h"

namespace quillo {

/// Wraps a plain piece and is collected with it.
class ElementBubble final : public ElementAbstract {
public:
    explicit ElementBubble(Board& owner) : ElementAbstract(owner, ElementType::BUBBLE) {}

    void onInstantiated() override;
    /// Flies to a cell, where it wraps the piece or, finding none that is free, pops uncounted.
    void Fly(Token spongeToken, CellHolder target);

private:
    bool onHit(const HitSender& sender) override;
    void OnActiveChanged() override;

    CellHolder targetHolder = CellHolder::Undefined;  ///< Valid while it flies.
};

}  // namespace quillo
