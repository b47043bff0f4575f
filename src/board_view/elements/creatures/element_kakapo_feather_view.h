#pragma once

#include "board_view/elements/covers/element_retain_abstract_view.h"

namespace quillo {

/// A coloured feather. When no goal takes it, it floats to the kakapo that it has lifted.
class ElementKakapoFeatherView final : public ElementRetainAbstractView {
public:
    bool Remove() override;
};

}  // namespace quillo
