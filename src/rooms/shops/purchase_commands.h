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

/// Sells lives for gems and closes the shop; with too few gems, opens the gem shop above it.
class LifePurchaseCommand {
public:
    void inject(engine::Injector& injector);
    void Execute(int lifeAmount, int priceInGem);

private:
    Player* player = nullptr;
    PopupCommand* popupCommand = nullptr;
    PopupDismissCommand* popupDismissCommand = nullptr;
    StatsManager* statsManager = nullptr;
};

/// Sells boosters for gems and closes the shop; with too few gems, opens the gem shop above it.
class BoosterPurchaseCommand {
public:
    void inject(engine::Injector& injector);
    void Execute(const BoosterItemData& data);

private:
    Player* player = nullptr;
    PopupCommand* popupCommand = nullptr;
    PopupBoosterPurchaseCongratsCommand* popupBoosterPurchaseCongratsCommand = nullptr;
    PopupDismissCommand* popupDismissCommand = nullptr;
    StatsManager* statsManager = nullptr;
    DatabaseManager* databaseManager = nullptr;
};

}  // namespace quillo
