#pragma once

#include <vector>

#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

/// The shop of gems and bundles: a scrolling list of product tiles, some of them behind a button.
class GemShopView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;

    using PopupView::Show;
    void Show(int gemAmount);
    void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown) override;
    void Hide(engine::Callback callback = {}) override;

    /// Scales the shop to its parent's height, or to its width if that is narrower.
    void AdjustLayout() override;

    void OnShowMoreButtonClicked();

private:
    engine::Routine ScrollToBottom();

    engine::Handle<engine::Label> txtAmount;
    engine::Handle<engine::Node> gShowMore;
    std::vector<engine::Handle<engine::Node>> gExtraItems;
    engine::Handle<engine::ScrollView> scrollRect;
};

/// Shrinks its node on a screen that is nearly square.
class GemShopScale final : public engine::Component {
    void onStart() override;
};

/// Moves its node left on a screen that is less than twice as wide as it is high. Template field: `yDoc`, how far.
class ShopButtonDoc final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

private:
    void onStart() override;

    float yDoc = 500;
};

}  // namespace quillo
