#include "rooms/shops/purchaser.h"

#include "engine/base/log.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/store.h"
#include "rooms/shops/gem_item_view.h"

namespace quillo {

namespace log = engine::log;

void Purchaser::onStart() {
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
        if (tag != ItemTag::mybank1002) productIds.emplace_back(id);
    }
    if (platform::store().initialize(productIds)) {
        log::debug("IAP->OnInitialized: PASS");
    } else {
        log::info("IAP->OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
    }
}

void Purchaser::AddToDictionary(const std::string& productId, GemItemView& tile) {
    dictionary[productId] = &tile;
    // A frame later the tile's shop is on the popup stack, and can be closed by a credit.
    if (!pendingCheck.running()) pendingCheck = engine::after(*this, 0, [] { platform::store().offerPending(); });
}

void Purchaser::BuyConsumable(const std::string& productId) {
    if (BuyProductID(productId)) return;
    if (GemItemView* tile = dictionary[productId]) tile->TurnOffSroud();
}

bool Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        log::info("IAP->BuyProductID FAIL. Not initialized.");
        return false;
    }
    const platform::StoreProduct* product = platform::store().find(productId);
    if (!product) {
        log::info(
            "IAP->BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return false;
    }
    log::debug("IAP->Purchasing product asychronously: '{0}'", productId);
    platform::store().initiatePurchase(*product);
    return true;
}

void Purchaser::ProcessPurchase(const platform::StoreProduct& product) {
    GemItemView* tile = dictionary[product.id];
    if (!tile) return log::info("IAP->ProcessPurchase: FAIL. Unrecognized product: '{0}'", product.id);

    constexpr int kPaymentSource = 1;
    platform::analytics().pay(product.price, kPaymentSource, product.id + "_" + product.currency, 1, 1.0);
    platform::analytics().event("Store", {{"price", fmt::format("{}_{}", product.currency, product.price)},
                                          {"name", product.id},
                                          {"isoCurrencyCode", product.currency}});
    log::debug("IAP->ProcessPurchase: PASS. Product: '{0}'", product.id);
    tile->OnPurchasedSucceeded();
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
