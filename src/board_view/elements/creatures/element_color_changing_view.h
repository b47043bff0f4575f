#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A chameleon, which ducks and comes up in another colour after every turn. It reports when it is up again.
class ElementColorChangingView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;

private:
    engine::Routine change(ElementData data);

    engine::TemplateRef psDestroyElement;
};

}  // namespace quillo
