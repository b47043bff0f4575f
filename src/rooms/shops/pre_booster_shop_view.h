#pragma once

#include <array>

#include "core/booster_type.h"
#include "core/popups/popup_view.h"
#include "engine/render/sprite.h"

namespace quillo {

namespace engine {
class Image;
}

class BoosterItemView;
class QuilloTextLocalization;

/// Sells one kind of pre-level booster: the one that it is opened for.
class PreBoosterShopView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;

    using PopupView::Show;
    void Show(BoosterType type);
    void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown) override;

private:
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<QuilloTextLocalization> txtDescription;
    engine::Handle<BoosterItemView> boosterItemView;
    std::array<engine::SpriteRef, 3> sprites;  ///< in the order of the offers
};

}  // namespace quillo
