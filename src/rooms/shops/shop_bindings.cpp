/*
 * Binds the commands that sell and congratulate as singletons. Sharing matters most for
 * PopupBoosterPurchaseCongratsCommand, which holds the last booster bought: observers must watch
 * the same instance that BoosterPurchaseCommand notifies.
 */
#include "rooms/shops/shop_bindings.h"

#include "engine/inject/container.h"
#include "rooms/shops/popup_congrats_commands.h"
#include "rooms/shops/purchase_commands.h"

namespace quillo {

void bindShops(engine::Container& container) {
    container.bind<GemPurchaseCommand>().asSingleton();
    container.bind<LifePurchaseCommand>().asSingleton();
    container.bind<BoosterPurchaseCommand>().asSingleton();
    container.bind<PopupGemPurchaseCongratsCommand>().asSingleton();
    container.bind<PopupLifePurchaseCongratsCommand>().asSingleton();
    container.bind<PopupBoosterPurchaseCongratsCommand>().asSingleton();
    container.bind<PopupADCongratsCommand>().asSingleton();
}

}  // namespace quillo
