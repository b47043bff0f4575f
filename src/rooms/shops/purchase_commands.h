#pragma once

#include "rooms/shops/item_data.h"

namespace quillo {

namespace engine {
class Injector;
}

class DatabaseManager;
class Player;
class PopupBoosterPurchaseCongratsCommand;
class PopupCommand;
class PopupDismissCommand;
class PopupGemPurchaseCongratsCommand;
class StatsManager;

/// Credits a purchase from the store, closes the shop and congratulates the player.
class GemPurchaseCommand {
public:
    void inject(engine::Injector& injector);
    void Execute(const GemItemData& data);

private:
    Player* player = nullptr;
    PopupGemPurchaseCongratsCommand* popupGemPurchaseCongratsCommand = nullptr;
    PopupDismissCommand* popupDismissCommand = nullptr;
    DatabaseManager* databaseManager = nullptr;
};

/// What the shops that sell for gems share.
class GemSaleCommand {
public:
    void inject(engine::Injector& injector);

protected:
    /// Takes the price from the player's gems. With too few gems it takes nothing, opens the gem shop above the shop
    /// and says no.
    bool Charge(int priceInGem);

    Player* player = nullptr;
    PopupCommand* popupCommand = nullptr;
    PopupDismissCommand* popupDismissCommand = nullptr;
    StatsManager* statsManager = nullptr;
};

/// Sells lives for gems and closes the shop; with too few gems, opens the gem shop above it.
class LifePurchaseCommand : public GemSaleCommand {
public:
    void Execute(int lifeAmount, int priceInGem);
};

/// Sells boosters for gems and closes the shop; with too few gems, opens the gem shop above it.
class BoosterPurchaseCommand : public GemSaleCommand {
public:
    void inject(engine::Injector& injector);
    void Execute(const BoosterItemData& data);

private:
    PopupBoosterPurchaseCongratsCommand* popupBoosterPurchaseCongratsCommand = nullptr;
    DatabaseManager* databaseManager = nullptr;
};

}  // namespace quillo
