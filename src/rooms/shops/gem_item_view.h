#pragma once

#include <string>

#include "engine/inject/view.h"
#include "rooms/shops/item_data.h"

namespace quillo {

class GemPurchaseCommand;
class Player;
class PopupCommand;
class StatsManager;

/// The tile of one store product. Its template says what the product brings and what it costs.
class GemItemView final : public engine::View {
public:
    using ItemTag = quillo::ItemTag;

    /// Only a SPECIAL_DEAL brings the boosters and lives of a bundle.
    enum class Pack { NONE, SPECIAL_DEAL, SPETIAL_DEAL_ONE, HI_PACK };

    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    void OnItemSelected();

    // The store's answers.
    void OnPurchasedSucceeded();
    void OnPurchaseFailed();
    void TurnOffSroud();

private:
    void onCreate() override;
    std::string productID() const { return std::string(toString(itemTag)); }
    int priceInHundredths() const { return static_cast<int>(price * 100.0f); }

    Player* player = nullptr;
    PopupCommand* popupCommand = nullptr;
    GemPurchaseCommand* gemPurchaseCommand = nullptr;
    StatsManager* statsManager = nullptr;

    engine::Handle<engine::Node> gBusyShroud;
    int amount = 0;
    float price = 0;  ///< for the event log; the store has its own
    Pack pack = Pack::NONE;
    ItemTag itemTag = ItemTag::mygems1001;
};

}  // namespace quillo
