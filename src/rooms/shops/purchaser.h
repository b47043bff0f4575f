#pragma once

#include <map>
#include <string>

#include "core/util/singleton.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace platform {
struct StoreProduct;
}

class GemItemView;

/// The scene's link to the store. It starts purchases, and passes the store's answers to the product's tile.
///
/// Only a tile knows what its product brings. A purchase that finds none stays pending in the store, and is credited
/// when a shop next opens.
class Purchaser final : public Singleton<Purchaser> {
public:
    void InitializePurchasing();
    static bool IsInitialized();

    /// The tile that hears of this product from now on.
    void AddToDictionary(const std::string& productId, GemItemView& tile);
    void BuyConsumable(const std::string& productId);

    /// Only logs: every product is consumable, so there is nothing to restore.
    static void RestorePurchases();

private:
    void onStart() override;

    /// Whatever keeps the store from starting the purchase hides the tile's busy shroud.
    void BuyProductID(const std::string& productId);
    void ProcessPurchase(const platform::StoreProduct& product);
    void OnPurchaseFailed(const platform::StoreProduct& product, const std::string& reason);

    std::map<std::string, engine::Handle<GemItemView>> dictionary;
    /// False only while a store that is not ready is looked at a second time.
    bool ifFirst = true;
    engine::Timer pendingCheck;
};

}  // namespace quillo
