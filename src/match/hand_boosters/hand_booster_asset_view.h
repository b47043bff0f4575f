/*
 * Joins the stock badge of the base class to a button that can be selected and disabled. The base
 * class matches incoming news against the booster type and calls the two private hooks, which pass
 * it on to the injected commands. Selection is decided by the select command, and the view just
 * displays it.
 */
#pragma once

#include "engine/render/sprite.h"
#include "match/hud/booster_stock_view.h"

namespace quillo {

namespace engine {
class Button;
class Image;
}  // namespace engine

class HandBoosterSelectCommand;
class HandBoosterSyncCommand;

/// One hand booster's button. Template fields: `icon`, `button`, `background`, `DefaultColor`, `SelectionColor`.
class HandBoosterAssetView final : public BoosterStockView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    // Until this has run the type is NONE, so news about a real booster does not match this
    // button.
    void init(BoosterType type, const engine::SpriteRef& sprite, int boostersAmount, bool boosterEnabled);
    void setInteractable(bool value);
    void setSelected(bool selected);
    void OnSelect();

private:
    void onStockChanged() override;
    void onBought() override;

    HandBoosterSelectCommand* handBoosterSelectCommand = nullptr;
    HandBoosterSyncCommand* handBoosterSyncCommand = nullptr;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Button> button;
    Color DefaultColor;
    Color SelectionColor;
};

}  // namespace quillo
