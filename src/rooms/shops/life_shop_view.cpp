/*
 * Sells the lives a player is missing and handles the login for the friends features. ShowOnOpen
 * works out how many are missing, and Show turns that into a price; both numbers are kept for
 * OnItemSelected. Login has two steps, the platform's own and then the fetch of the player's
 * profile. Only after the second does a button for asking or inviting friends appear, and if it
 * fails, the platform login is undone.
 */
#include "rooms/shops/life_shop_view.h"

#include <algorithm>

#include "core/localization/quillo_text_localization.h"
#include "core/player/player.h"
#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "online/social/facebook_manager.h"
#include "online/social/fb_login.h"
#include "platform/social.h"
#include "platform/stand_in_card.h"
#include "rooms/shops/purchase_commands.h"

namespace quillo {

namespace {

/// In gems, by the number of lives that are missing.
constexpr int kRefillPrices[Player::kMaxLives + 1] = {0, 10, 12, 15, 20, 25};
constexpr float kFullFontSize = 60;
constexpr const char* kFriendsIcon = "ui/icon-friends";

}  // namespace

// An override replaces the base version, so PopupView's own injection has to be called here;
// describe does the same for its fields.
void LifeShopView::inject(engine::Injector& injector) {
    PopupView::inject(injector);
    injector(lifePurchaseCommand);
    injector(facebookManager);
}

void LifeShopView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("textAmount", textAmount);
    fields.required("textPrice", textPrice);
    fields.required("description", description);
    fields.required("button", button);
    fields.required("aDButton", aDButton);
    fields.required("gButtonAsk", gButtonAsk);
    fields.required("gButtonConnect", gButtonConnect);
    fields.required("gButtonInvite", gButtonInvite);
    fields.handler("OnItemSelected", this, &LifeShopView::OnItemSelected);
    fields.handler("OnAskForLife", this, &LifeShopView::OnAskForLife);
    fields.handler("OnInvite", this, &LifeShopView::OnInvite);
    fields.handler("OnConnect", this, &LifeShopView::OnConnect);
}

void LifeShopView::ShowOnOpen(Player& player, const PopupArgument& /*argument*/, engine::Callback /*onShown*/) {
    // Lives below zero count as none, so the number missing cannot exceed the maximum.
    Show(Player::kMaxLives - std::max(player.Lives(), 0));
}

void LifeShopView::Show(int amountNeeded) {
    // The amount is an index into the price table, so it must stay in range. Three missing lives
    // cost 15 gems, and a player with more than the maximum gets 0, the same as a full one.
    amount = std::clamp(amountNeeded, 0, Player::kMaxLives);
    price = kRefillPrices[amount];
    VoskUtil::ChangeText(textAmount, amount);
    VoskUtil::ChangeText(textPrice, price);
    description->SetText(amount == 0 ? "Life is Full!" : "Refill!");
    // With nothing to refill, both buttons go, and the "Max" text replaces the 0 written to the
    // label above.
    if (amount == 0) {
        button->setActive(false);
        aDButton->setActive(false);
        engine::TextStyle style = textAmount->style();
        style.fontSize = kFullFontSize;
        textAmount->setStyle(style);
        textAmount->setText(QuilloLocalization::GetString("Max"));
    }
    Show();
}

void LifeShopView::OnItemSelected() {
    lifePurchaseCommand->Execute(amount, price);
}

void LifeShopView::OnADItemSelected() {
    lifePurchaseCommand->Execute(1, 0);
}

void LifeShopView::OnAskForLife() {
    facebookManager->AskForLife();
}

void LifeShopView::OnInvite() {
    facebookManager->InviteFriends();
}

void LifeShopView::OnConnect() {
    // Hidden while the prompt is open, so that this button cannot start a second login.
    // OnLoginComplete brings it back if the player is still logged out.
    gButtonConnect->setActive(false);
    FBLogin::PromptForLogin(*this, [this] { OnLoginComplete(); });
}

void LifeShopView::OnLoginComplete() {
    // The callback brings no result, so the platform is asked whether the login worked.
    const bool loggedIn = platform::social().isLoggedIn();
    gButtonConnect->setActive(!loggedIn);
    gButtonAsk->setActive(false);
    gButtonInvite->setActive(false);
    // Until the player's own profile has come, the friends service has not let the player in.
    if (loggedIn) {
        facebookManager->GetSelfID(engine::guarded(*this, [this] { OnSelfIDFetched(); }),
                                   engine::guarded(*this, [this] { OnSelfIDFailed(); }));
    }
}

void LifeShopView::OnSelfIDFetched() {
    // An answer alone is not enough: without an id it takes the same path as a failed fetch.
    if (!FacebookManager::IsLoggedIn()) {
        engine::log::error("[LifeShopView] The friends service sent the player's profile without an id");
        OnSelfIDFailed();
        return;
    }
    // One of the two is shown: with two lives missing the player can ask for some, and with none
    // missing can invite friends instead.
    gButtonAsk->setActive(amount != 0);
    gButtonInvite->setActive(amount == 0);
}

void LifeShopView::OnSelfIDFailed() {
    // Without this the platform would still report a login while the connect button is offered
    // again, and the two steps would disagree.
    platform::social().logOut();
    gButtonConnect->setActive(true);
    platform::StandInCard::show({.icon = kFriendsIcon,
                                 .title = "Test login",
                                 .text = "Facebook could not be reached, so you are not logged in. Try again later.",
                                 .cancel = "Okay"});
}

// Unlike the shop above, this tile has a fixed number of lives and a fixed price, both required
// from its template, and does not look at how many the player is missing.
void LifeItemView::inject(engine::Injector& injector) {
    injector(lifePurchaseCommand);
}

void LifeItemView::describe(engine::Fields& fields) {
    fields.required("amount", amount);
    fields.required("gemAmount", gemAmount);
    fields.handler("OnItemSelected", this, &LifeItemView::OnItemSelected);
}

void LifeItemView::OnItemSelected() {
    lifePurchaseCommand->Execute(amount, gemAmount);
}

}  // namespace quillo
