#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A creature that leaves the board on a swaying flight upwards.
class ElementWingedView : public ElementSpecialView {
protected:
    /// Loops the animation during the flight, and calls back at its end.
    void flyOff(std::string_view animation, engine::Callback then);
};

}  // namespace quillo
