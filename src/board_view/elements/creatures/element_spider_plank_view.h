#pragma once

#include "board_view/elements/covers/element_retain_abstract_view.h"

namespace quillo {

/// A boarded-up cell of one to three layers, on which a spider may sit.
class ElementSpiderPlankView final : public ElementRetainAbstractView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void onFinishDestroying() override;

private:
    void ResetView(int charge);

    engine::Handle<engine::Node> gPlank2;
    engine::Handle<engine::Node> gPlank3;
    engine::TemplateRef psLight;
    engine::TemplateRef psDark;
};

}  // namespace quillo
