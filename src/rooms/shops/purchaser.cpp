/*
 * Connects the platform store with the gem tiles on screen. Tiles register under their product id,
 * a purchase goes out through BuyConsumable, and the store's answer comes back through the two
 * subscriptions to the tile found in the dictionary. The store is told that a purchase is finished
 * only after its tile has handled it.
 */
#include "rooms/shops/purchaser.h"

#include "engine/base/log.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/store.h"
#include "rooms/shops/gem_item_view.h"

namespace quillo {

namespace log = engine::log;

void Purchaser::onStart() {
    // Subscribing comes before initialising, so an answer that arrives during startup already has
    // a listener.
    platform::store().purchased.subscribe(*this, [this](const auto& product) { ProcessPurchase(product); });
    platform::store().purchaseFailed.subscribe(
        *this, [this](const auto& product, const std::string& reason) { OnPurchaseFailed(product, reason); });
    InitializePurchasing();
}

bool Purchaser::IsInitialized() {
    return platform::store().isInitialized();
}

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<std::string> productIds;
    for (const auto& [id, tag] : kItemTags) {
        // This one tag is left out of the products that the store is asked for.
        if (tag != ItemTag::mybank1002) productIds.emplace_back(id);
    }
    if (platform::store().initialize(productIds)) {
        log::debug("IAP->OnInitialized: PASS");
    } else {
        log::info("IAP->OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
    }
}

void Purchaser::AddToDictionary(const std::string& productId, GemItemView& tile) {
    // A later tile with the same id replaces the earlier one. Tiles added while the timer is
    // running share a single check for pending purchases.
    dictionary[productId] = &tile;
    // A frame later the tile's shop is on the popup stack, and can be closed by a credit.
    if (!pendingCheck.running()) pendingCheck = engine::after(*this, 0, [] { platform::store().offerPending(); });
}

void Purchaser::BuyConsumable(const std::string& productId) {
    BuyProductID(productId);
    // The flag is set again once the attempt is over, so the next purchase gets its own second
    // look at the store.
    ifFirst = true;
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (IsInitialized()) {
        if (const platform::StoreProduct* product = platform::store().find(productId)) {
            log::debug("IAP->Purchasing product asychronously: '{0}'", productId);
            return platform::store().initiatePurchase(*product);
        }
        log::info(
            "IAP->BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        log::info("IAP->BuyProductID FAIL. Not initialized.");
    }
    GemItemView* tile = dictionary[productId];
    if (!tile) return;
    // A store that is still starting may be ready by now.
    if (ifFirst && !IsInitialized()) {
        // Clearing the flag first limits the recursion to one extra call: if the store is still
        // not ready then, the condition fails and the shroud is turned off.
        ifFirst = false;
        return BuyProductID(productId);
    }
    tile->TurnOffSroud();
}

void Purchaser::ProcessPurchase(const platform::StoreProduct& product) {
    GemItemView* tile = dictionary[product.id];
    // Returning here skips confirm, which is what keeps a purchase without a tile pending.
    if (!tile) return log::info("IAP->ProcessPurchase: FAIL. Unrecognized product: '{0}'", product.id);

    constexpr int kPaymentSource = 1;
    // The two reports join their parts in opposite order: for an id "a" at 4.99 USD, this one
    // sends "a_USD" and the event's price is "USD_4.99".
    platform::analytics().pay(product.price, kPaymentSource, product.id + "_" + product.currency, 1, 1.0);
    platform::analytics().event("Store", {{"price", fmt::format("{}_{}", product.currency, product.price)},
                                          {"name", product.id},
                                          {"isoCurrencyCode", product.currency}});
    log::debug("IAP->ProcessPurchase: PASS. Product: '{0}'", product.id);
    tile->OnPurchasedSucceeded();
    // Confirming comes last, since a purchase confirmed before its tile had credited it could be
    // lost if the credit did not happen.
    platform::store().confirm(product.id);
}

void Purchaser::OnPurchaseFailed(const platform::StoreProduct& product, const std::string& reason) {
    log::info("IAP->OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.id, reason);
    if (GemItemView* tile = dictionary[product.id]) tile->OnPurchaseFailed();
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) return log::info("RestorePurchases FAIL. Not initialized.");
    log::info("IAP->RestorePurchases FAIL. Not supported on this platform. Current = {}", platform::operatingSystem());
}

}  // namespace quillo
