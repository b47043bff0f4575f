#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// The honey that a bee leaves on the floor.
class ElementHoneyView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void startDestroying() override;

private:
    engine::TemplateRef psHoneyDestroy;
};

}  // namespace quillo
