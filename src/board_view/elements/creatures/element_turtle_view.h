#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A turtle on its way down. Now and then it blinks, or hides in its shell for a while.
class ElementTurtleView final : public ElementSpecialView {
public:
    void init(const ElementData& data) override;

private:
    void DecideAndPlayNextAnimation();
    void Blink();
    void Hide();
    void ReverseHide();
};

}  // namespace quillo
