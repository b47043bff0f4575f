#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace quillo::platform {

class StandInCard;

struct StoreProduct {
    std::string id;
    double price = 0;
    std::string currency;  ///< the ISO code
};

/// Stands in for a phone's store of consumable products, and charges no money. Its prices are in Data/test-store.json.
///
/// A purchase that is paid for stays pending, across restarts, until the game confirms it. Pending purchases are kept
/// in the preferences, so a confirmation is stored together with whatever the game credits in the same frame.
class Store final : public engine::Object {
public:
    /// See StandInCondition. A store that is unavailable does not initialise; one that is failing declines payments.
    static constexpr const char* kConditionKey = "test-store-condition";

    /// A pending purchase is offered to the game.
    engine::Event<const StoreProduct&> purchased;
    /// Gives the reason too. Nothing was paid.
    engine::Event<const StoreProduct&, const std::string&> purchaseFailed;

    /// Puts those of the products that the store knows on sale. False if the store is unavailable.
    bool initialize(const std::vector<std::string>& productIds);
    bool isInitialized() const { return initialized; }

    /// None unless it is on sale.
    const StoreProduct* find(std::string_view productId) const;

    /// Shows the purchase card, and later raises one of the two events.
    void initiatePurchase(const StoreProduct& product);

    /// The product ids of the pending purchases, oldest first.
    std::vector<std::string> pending() const;

    /// Raises `purchased` for each of them again.
    void offerPending();

    /// Consumes one pending purchase of the product.
    void confirm(std::string_view productId);

private:
    void finishPurchase(const StoreProduct& product, bool agreed);

    bool initialized = false;
    std::vector<StoreProduct> products;
    engine::Handle<StandInCard> card;
};

/// The run's store.
Store& store();

}  // namespace quillo::platform
