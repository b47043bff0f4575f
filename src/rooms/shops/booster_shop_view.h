#pragma once

#include <array>

#include "core/booster_type.h"
#include "core/popups/popup_view.h"
#include "engine/render/sprite.h"

namespace quillo {

namespace engine {
class Image;
class Label;
}  // namespace engine

class BoosterItemView;

/// Sells one kind of hand booster in three amounts. The game opens NewBoosterShopView instead.
class BoosterShopView final : public PopupView {
public:
    /// The kind that the shop was last opened for, with PopupCommand::Open's argument.
    static BoosterType& boosterType();

    void describe(engine::Fields& fields) override;
    void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown) override;
    void Show(engine::Callback callback = {}) override;
    void Hide(engine::Callback callback = {}) override;

private:
    struct Tile {
        engine::Handle<engine::Image> imgIcon;
        engine::Handle<BoosterItemView> boosterItemView;
    };

    engine::Handle<engine::Label> txtDescription;
    std::array<Tile, 3> tiles;
    std::array<engine::SpriteRef, 3> sprites;  ///< in the order of the kinds
};

}  // namespace quillo
