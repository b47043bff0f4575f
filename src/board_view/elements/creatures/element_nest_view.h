#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A nest with the eggs that it has caught.
class ElementNestView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;

private:
    engine::Handle<engine::Image> skin;
    std::vector<engine::SpriteRef> nestStates;
};

}  // namespace quillo
