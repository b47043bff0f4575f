#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class Label;
}

class FacebookManager;
class LifePurchaseCommand;
class QuilloTextLocalization;

/// Refills the player's lives for gems, gives one for an advert, and asks friends for more.
class LifeShopView final : public PopupView {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    using PopupView::Show;
    void Show(int amountNeeded);
    void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown) override;

    void OnItemSelected();
    void OnADItemSelected();
    void OnAskForLife();
    void OnInvite();
    void OnConnect();
    void OnLoginComplete();

private:
    /// Shows the buttons of a player who is logged in, once the player's profile has come.
    void OnSelfIDFetched();
    /// Logs out again, offers the login once more, and tells the player.
    void OnSelfIDFailed();

    LifePurchaseCommand* lifePurchaseCommand = nullptr;
    FacebookManager* facebookManager = nullptr;

    engine::Handle<engine::Label> textAmount;
    engine::Handle<engine::Label> textPrice;
    engine::Handle<QuilloTextLocalization> description;
    engine::Handle<engine::Node> button;
    engine::Handle<engine::Node> aDButton;
    engine::Handle<engine::Node> gButtonAsk;
    engine::Handle<engine::Node> gButtonConnect;
    engine::Handle<engine::Node> gButtonInvite;

    int amount = 0;
    int price = 0;
};

/// A fixed offer of lives. Template fields: `amount`, and its price `gemAmount`.
class LifeItemView final : public engine::View {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;
    void OnItemSelected();

private:
    LifePurchaseCommand* lifePurchaseCommand = nullptr;
    int amount = 0;
    int gemAmount = 0;
};

}  // namespace quillo
