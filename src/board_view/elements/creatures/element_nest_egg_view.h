#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// An egg on its way down to a nest.
class ElementNestEggView final : public ElementSpecialView {};

}  // namespace quillo
