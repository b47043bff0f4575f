/*
 * Turns finished purchases and free rewards into feedback. Gems, lives and adverts share one popup
 * kind and differ in the view method that fills it, while a booster purchase only notifies
 * observers.
 */
#include "rooms/shops/popup_congrats_commands.h"

#include "core/popups/popup_kinds.h"
#include "rooms/shops/purchase_congrats_view.h"

namespace quillo {

void PopupGemPurchaseCongratsCommand::Open(const GemItemData& data) {
    if (auto* view = Create<PurchaseCongratsView>(PopupType::PURCHASE_CONGRATS)) view->ShowGemCongrats(data);
}

void PopupLifePurchaseCongratsCommand::Open(int lifeAmount) {
    if (auto* view = Create<PurchaseCongratsView>(PopupType::PURCHASE_CONGRATS)) view->ShowLifeCongrats(lifeAmount);
}

void PopupADCongratsCommand::OpenSignInSuccessView(int type) {
    if (auto* view = Create<PurchaseCongratsView>(PopupType::PURCHASE_CONGRATS)) view->showSignInAdRewardedResult(type);
}

void PopupADCongratsCommand::OpenDayAD() {
    if (auto* view = Create<PurchaseCongratsView>(PopupType::PURCHASE_CONGRATS)) view->showDayAResult();
}

void PopupBoosterPurchaseCongratsCommand::Open(BoosterType thePurchasedBooster, int /*boosterAmount*/) {
    // The type is stored before Notify because observers are told nothing but that something
    // changed; they read the booster through GetBoosterType.
    boosterType = thePurchasedBooster;
    Notify();
}

}  // namespace quillo
