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
    /// The kind that the last booster shop of either sort was opened for, with PopupCommand::Open's argument.
    static BoosterType& boosterType();

    void describe(engine::Fields& fields) override;

    using PopupView::Show;
    void Show(BoosterType type);
    void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown) override;

private:
    void ShowIcon(const engine::Node* icon);

    engine::Handle<QuilloTextLocalization> txtDescription;
    engine::Handle<BoosterItemView> boosterItemView;
    std::array<engine::Handle<engine::Node>, 3> listIcons;  ///< in the order of the offers
};

}  // namespace quillo
