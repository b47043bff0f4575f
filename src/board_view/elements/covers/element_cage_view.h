#pragma once

#include "board_view/elements/covers/element_retain_abstract_view.h"

namespace quillo {

/// A wooden cage, whose bars fly apart.
class ElementCageView final : public ElementRetainAbstractView {
public:
    void startDestroying() override;
};

}  // namespace quillo
