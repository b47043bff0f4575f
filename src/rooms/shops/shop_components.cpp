/*
 * Registers the components of the shops, meters and timed rewards by name. Each key is spelled
 * exactly like its class, and the list is kept in alphabetical order.
 */
#include "rooms/meters/gem_meter_view.h"
#include "rooms/meters/life_meter_view.h"
#include "rooms/rewards/daily_bonus_day_view.h"
#include "rooms/rewards/quillo_infinite_life_popup.h"
#include "rooms/rewards/quillo_spetial_offer.h"
#include "rooms/rewards/special_offer_one_view.h"
#include "rooms/shops/booster_item_view.h"
#include "rooms/shops/booster_shop_view.h"
#include "rooms/shops/gem_item_view.h"
#include "rooms/shops/gem_shop_view.h"
#include "rooms/shops/life_shop_view.h"
#include "rooms/shops/new_booster_shop_view.h"
#include "rooms/shops/pre_booster_shop_view.h"
#include "rooms/shops/purchase_congrats_view.h"
#include "rooms/shops/purchaser.h"
#include "rooms/shops/shop_bindings.h"

namespace quillo {

void registerShopComponents(engine::ComponentRegistry& registry) {
    registry.add<BoosterItemView>("BoosterItemView");
    registry.add<BoosterShopView>("BoosterShopView");
    registry.add<DailyBonusDayItemView>("DailyBonusDayItemView");
    registry.add<DailyBonusDayView>("DailyBonusDayView");
    registry.add<GemItemView>("GemItemView");
    registry.add<GemMeterView>("GemMeterView");
    registry.add<GemShopScale>("GemShopScale");
    registry.add<GemShopView>("GemShopView");
    // LifeItemView has no header of its own; it is declared beside LifeShopView.
    registry.add<LifeItemView>("LifeItemView");
    registry.add<LifeMeterView>("LifeMeterView");
    registry.add<LifeShopView>("LifeShopView");
    registry.add<NewBoosterShopView>("NewBoosterShopView");
    registry.add<PreBoosterShopView>("PreBoosterShopView");
    registry.add<PurchaseCongratsView>("PurchaseCongratsView");
    // PurchaseFailedView adds no code to PopupView, but it still needs its own entry to be
    // available under its own name.
    registry.add<PurchaseFailedView>("PurchaseFailedView");
    // Purchaser is no popup. It is registered because it lives in the scene as a component, and
    // its onStart is what subscribes to the store and initialises it.
    registry.add<Purchaser>("Purchaser");
    registry.add<QuilloInfiniteLifePopup>("QuilloInfiniteLifePopup");
    // The unusual spelling is the class's own, so key and class have to be renamed together.
    registry.add<QuilloSpetialOffer>("QuilloSpetialOffer");
    registry.add<ShopButtonDoc>("ShopButtonDoc");
    registry.add<SpecialOfferOneView>("SpecialOfferOneView");
}

}  // namespace quillo
