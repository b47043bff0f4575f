#pragma once

#include <array>

#include "core/booster_type.h"
#include "core/popups/popup_view.h"

namespace quillo {

class BoosterItemView;
class QuilloTextLocalization;

/// Sells one kind of hand booster.
class NewBoosterShopView final : public PopupView {
public:
    /// The kind that the next booster shop of any sort is for. Whoever opens one sets it first.
    static BoosterType& boosterType();

    void describe(engine::Fields& fields) override;

    using PopupView::Show;
    void Show(BoosterType type);
    void ShowOnOpen(Player& /*player*/, engine::Callback /*onShown*/) override { Show(boosterType()); }

private:
    void ShowIcon(const engine::Node* icon);

    engine::Handle<QuilloTextLocalization> txtDescription;
    engine::Handle<BoosterItemView> boosterItemView;
    std::array<engine::Handle<engine::Node>, 3> listIcons;  ///< in the order of the offers
};

}  // namespace quillo
