#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A flower with a petal of each colour. Grey petals lie hidden behind it; each comes to the front when its colour is
/// hit.
class ElementFlowerColorView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;

private:
    /// Any value but the six colours brings the whole coloured flower to the front.
    void decolorize(int color);

    engine::Handle<engine::Node> BackImage;
    engine::Handle<engine::Node> RedPetal;
    engine::Handle<engine::Node> YellowPetal;
    engine::Handle<engine::Node> OrangePetal;
    engine::Handle<engine::Node> PurplePetal;
    engine::Handle<engine::Node> GreenPetal;
    engine::Handle<engine::Node> BluePetal;
    engine::TemplateRef psPetal;
};

}  // namespace quillo
