#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A steel plate, which only a booster breaks. It goes at once, without a burst.
class QuilloElementSteelPlateView final : public ElementSpecialView {};

}  // namespace quillo
