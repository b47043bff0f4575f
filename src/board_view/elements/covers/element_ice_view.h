#pragma once

#include "board_view/elements/covers/element_retain_abstract_view.h"

namespace quillo {

/// Ice over a piece, which bursts into snow.
class ElementIceView final : public ElementRetainAbstractView {
public:
    void startDestroying() override;
};

}  // namespace quillo
