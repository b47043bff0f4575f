#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A spider, which starts when it is tapped.
class ElementSpiderView final : public ElementSpecialView {
public:
    void AnimateDropToGround();
    void AnimateJump();

    void OnSelectedSpecial() override;
};

}  // namespace quillo
