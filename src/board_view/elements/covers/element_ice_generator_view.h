#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// The snow globe from which ice spreads.
class ElementIceGeneratorView final : public ElementSpecialView {};

}  // namespace quillo
