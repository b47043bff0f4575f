#pragma once

#include <deque>

#include "board_view/elements/element_special_view.h"

namespace quillo {

class ElementBubbleView;

/// A sponge, two cells by two. Hits fill it with bubbles, which wait on it until it blows them over the board.
class ElementBubbleSpongeView final : public ElementSpecialView {
public:
    /// Gives the oldest waiting bubble to that element and sends it off. The element is reported in any case.
    void SpreadBubble(const ElementData& bubble, CellHolder targetHolder);

    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

private:
    engine::Routine change(ElementData data);
    engine::Routine SetStage(int charge);
    void CreateBubble(engine::Node* anchor);
    void popWaitingBubbles();

    engine::Handle<engine::Node> bubbleHolder1;
    engine::Handle<engine::Node> bubbleHolder2;
    engine::Handle<engine::Node> bubbleHolder3;
    engine::TemplateRef psHit;
    std::deque<engine::Handle<ElementBubbleView>> bubblesQueue;
};

}  // namespace quillo
