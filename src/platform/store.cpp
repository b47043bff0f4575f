/*
 * Sells products through a card and remembers each paid purchase in the preferences until the game
 * confirms it. initialize() has to come first, as it fills the list that find() and offerPending()
 * rely on. A purchase runs from initiatePurchase() through the card to finishPurchase(), which
 * raises one of the two events. confirm() then takes the purchase off the stored list.
 */
#include "platform/store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/base/run.h"
#include "engine/base/text.h"
#include "engine/resources/resources.h"
#include "platform/stand_in_card.h"
#include "platform/stand_in_condition.h"

namespace quillo::platform {

namespace {

constexpr const char* kPendingKey = "test-store-pending";

// The ids are joined without escaping, so an id must not contain a comma. Buying "a" twice and "b"
// once is stored as "a,a,b".
void storePending(const std::vector<std::string>& productIds) {
    if (productIds.empty()) return prefs().deleteKey(kPendingKey);
    prefs().setString(kPendingKey, fmt::format("{}", fmt::join(productIds, ",")));
}

}  // namespace

bool Store::initialize(const std::vector<std::string>& productIds) {
    if (standInCondition(kConditionKey) == StandInCondition::Unavailable) return false;
    const engine::Json prices = engine::resources().json("Data/test-store");
    products.clear();
    for (const std::string& id : productIds) {
        // A product without a numeric price is left out, yet initialize() still succeeds; find()
        // tells whether it is on sale.
        const auto price = prices.find(id);
        if (price != prices.end() && price->is_number()) products.push_back({id, price->get<double>(), "USD"});
    }
    return initialized = true;
}

const StoreProduct* Store::find(std::string_view productId) const {
    const auto found = std::ranges::find(products, productId, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

void Store::initiatePurchase(const StoreProduct& product) {
    if (card) return purchaseFailed(product, "ExistingPurchasePending");
    // The callback holds its own copy of the product, since the reference may point into
    // `products`, which initialize() clears.
    card = &StandInCard::show({.icon = "ui/icon-cart",
                               .title = "Test store",
                               .text = "This is a test store: no money is charged.",
                               .detail = fmt::format("${:.2f}", product.price),
                               .confirm = "Buy",
                               .cancel = "Cancel"},
                              *this, [this, product](bool agreed) { finishPurchase(product, agreed); });
}

void Store::finishPurchase(const StoreProduct& product, bool agreed) {
    if (!agreed) return purchaseFailed(product, "UserCancelled");
    if (standInCondition(kConditionKey) != StandInCondition::Working) return purchaseFailed(product, "PaymentDeclined");
    std::vector<std::string> productIds = pending();
    productIds.push_back(product.id);
    // Stored before the event is raised, so that a listener that calls confirm() finds the
    // purchase.
    storePending(productIds);
    purchased(product);
}

std::vector<std::string> Store::pending() const {
    const std::string text = prefs().getString(kPendingKey);
    if (text.empty()) return {};
    const auto productIds = engine::split(text, ',');
    return {productIds.begin(), productIds.end()};
}

void Store::offerPending() {
    // pending() returns a copy, so listeners may confirm while the loop runs. A purchase whose
    // product is not on sale is passed over but stays pending.
    for (const std::string& id : pending()) {
        if (const StoreProduct* product = find(id)) purchased(*product);
    }
}

void Store::confirm(std::string_view productId) {
    std::vector<std::string> productIds = pending();
    const auto found = std::ranges::find(productIds, productId);
    if (found == productIds.end()) return;
    // Erases one entry only: confirming "a" turns "a,a,b" into "a,b".
    productIds.erase(found);
    storePending(productIds);
}

Store& store() {
    return engine::perRun<Store>();
}

}  // namespace quillo::platform
