#pragma once

#include "match/hud/booster_stock_view.h"

namespace quillo {

class PopupCommand;
class PreLevelBoosterEnableCommand;

/// Chooses a booster to start the level with, or opens its shop when there is none. Template field: `gLock`.
class BoosterButtonView : public BoosterStockView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void OnClick();
    /// Greys the button out for good.
    void Lock();

protected:
    explicit BoosterButtonView(BoosterType type) { boosterType = type; }

private:
    void onCreate() override;
    void onBought() override { choose(true); }
    void choose(bool value);

    PreLevelBoosterEnableCommand* preLevelBoosterEnableCommand = nullptr;
    PopupCommand* popupCommand = nullptr;
    engine::Handle<engine::Node> gLock;
};

class PreLevelExtraMovesButtonView final : public BoosterButtonView {
public:
    PreLevelExtraMovesButtonView() : BoosterButtonView(BoosterType::PRE_LEVEL_EXTRA_MOVES) {}
};

class PreLevelBoosterStripeBombButtonView final : public BoosterButtonView {
public:
    PreLevelBoosterStripeBombButtonView() : BoosterButtonView(BoosterType::PRE_LEVEL_STRIPE_BOMBS) {}
};

class PreLevelBoosterSuperColorButtonView final : public BoosterButtonView {
public:
    PreLevelBoosterSuperColorButtonView() : BoosterButtonView(BoosterType::PRE_LEVEL_SUPER_COLORS) {}
};

}  // namespace quillo
