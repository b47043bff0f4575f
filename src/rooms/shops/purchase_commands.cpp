/*
 * Carries out purchases once they are decided. GemPurchaseCommand credits what the store has sold,
 * while the life and booster commands first pass through Charge, which either takes the whole
 * price or stops the sale.
 */
#include "rooms/shops/purchase_commands.h"

#include "core/player/player.h"
#include "core/popups/popup_kinds.h"
#include "core/services/stats_manager.h"
#include "engine/inject/container.h"
#include "online/server/database_manager.h"
#include "rooms/shops/popup_congrats_commands.h"

namespace quillo {

void GemPurchaseCommand::inject(engine::Injector& injector) {
    injector(player);
    injector(popupGemPurchaseCongratsCommand);
    injector(popupDismissCommand);
    injector(databaseManager);
}

void GemPurchaseCommand::Execute(const GemItemData& data) {
    player->AddGems(data.amount);
    for (const BoosterItemData& item : data.boosters)
        player->IncreaseBoosterAsset(item.boosterType, item.boosterAmount);
    // The shop is dismissed before the congratulation opens, and saving comes last, after gems and
    // boosters have been credited.
    popupDismissCommand->Execute(false);
    popupGemPurchaseCongratsCommand->Open(data);
    databaseManager->SaveSelfData();
}

void GemSaleCommand::inject(engine::Injector& injector) {
    injector(player);
    injector(popupCommand);
    injector(popupDismissCommand);
    injector(statsManager);
}

bool GemSaleCommand::Charge(int priceInGem) {
    // A balance equal to the price is enough: 50 gems buy an offer of 50 and leave 0, while 49
    // open the gem shop.
    if (player->Gems() < priceInGem) {
        popupCommand->Open(PopupType::GEM_SHOP);
        return false;
    }
    player->AddGems(-std::int64_t{priceInGem});
    return true;
}

void LifePurchaseCommand::Execute(int lifeAmount, int priceInGem) {
    // A refused charge ends the sale here, so no lives are added, nothing is logged and the life
    // shop is not dismissed.
    if (!Charge(priceInGem)) return;
    player->AddLife(lifeAmount);
    popupDismissCommand->Execute(false);
    statsManager->logPurchaseLife(player->LevelNumber, lifeAmount, priceInGem);
}

void BoosterPurchaseCommand::inject(engine::Injector& injector) {
    // The base inject is not virtual and is hidden by this one, so it must be called here to fill
    // the pointers that Charge uses.
    GemSaleCommand::inject(injector);
    injector(popupBoosterPurchaseCongratsCommand);
    injector(databaseManager);
}

void BoosterPurchaseCommand::Execute(const BoosterItemData& data) {
    if (!Charge(data.gemAmount)) return;
    player->IncreaseBoosterAsset(data.boosterType, data.boosterAmount);
    statsManager->logPurchaseBoosters(player->LevelNumber, data.boosterType, data.boosterAmount, data.gemAmount);
    popupDismissCommand->Execute(false);
    popupBoosterPurchaseCongratsCommand->Open(data.boosterType, data.boosterAmount);
    databaseManager->SaveSelfData();
}

}  // namespace quillo
