#pragma once

#include "board_view/elements/covers/element_retain_abstract_view.h"

namespace quillo {

/// A steel cage, which only a booster breaks.
class ElementSteelCageView final : public ElementRetainAbstractView {};

}  // namespace quillo
