/*
 * Takes a store purchase from the tap on a tile to the goods it brings. OnItemSelected shows the
 * busy shroud, registers the tile under its product id and starts the purchase, whose answer comes
 * back as OnPurchasedSucceeded or OnPurchaseFailed. On success, gems and boosters go to the
 * purchase command together, while infinite life is granted to the player directly.
 */
#include "rooms/shops/gem_item_view.h"

#include <algorithm>
#include <span>

#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/services/stats_manager.h"
#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "rooms/rewards/infinite_life.h"
#include "rooms/shops/purchase_commands.h"
#include "rooms/shops/purchaser.h"

namespace quillo {

namespace {

using enum BoosterType;

constexpr BoosterType kThreeBoosters[] = {HUMMER, BRUSH, PRE_LEVEL_STRIPE_BOMBS};
constexpr BoosterType kFiveBoosters[] = {HUMMER, BRUSH, PRE_LEVEL_STRIPE_BOMBS, PRE_LEVEL_SUPER_COLORS, BOWL};
constexpr BoosterType kSaleBoosters[] = {BRUSH};

/// What a product brings besides its gems.
struct Bundle {
    // The search takes the first row with this tag, so a second row for the same product would
    // have no effect.
    ItemTag tag;
    std::span<const BoosterType> boosters;
    int ofEach;
    int infiniteLifeMinutes;
};

// For example, mypack1005 brings eight of each of five kinds, 40 boosters in all, and 720 minutes,
// or 12 hours, of infinite life. A product without a row, such as mybank1002, brings no boosters
// or lives here.
constexpr Bundle kBundles[] = {
    {ItemTag::mypack1001, kThreeBoosters, 1, 0},  {ItemTag::mypack1002, kThreeBoosters, 2, 0},
    {ItemTag::mypack1003, kFiveBoosters, 3, 0},   {ItemTag::mypack1004, kFiveBoosters, 6, 0},
    {ItemTag::mypack1005, kFiveBoosters, 8, 720}, {ItemTag::mypack1006, kFiveBoosters, 13, 1440},
    {ItemTag::mysale1001, kSaleBoosters, 2, 120},
};

}  // namespace

void GemItemView::inject(engine::Injector& injector) {
    injector(player);
    injector(popupCommand);
    injector(gemPurchaseCommand);
    injector(statsManager);
}

void GemItemView::describe(engine::Fields& fields) {
    fields.field("gBusyShroud", gBusyShroud);
    fields.field("amount", amount);
    fields.field("price", price);
    fields.choice("pack", pack,
                  {{"NONE", Pack::NONE},
                   {"SPECIAL_DEAL", Pack::SPECIAL_DEAL},
                   {"SPETIAL_DEAL_ONE", Pack::SPETIAL_DEAL_ONE},
                   {"HI_PACK", Pack::HI_PACK}});
    fields.choice("itemTag", itemTag, kItemTags);
    fields.handler("OnItemSelected", this, &GemItemView::OnItemSelected);
}

// Hidden tiles register too, so that any pending purchase finds one.
void GemItemView::onCreate() {
    if (Purchaser* purchaser = Purchaser::Instance()) purchaser->AddToDictionary(productID(), *this);
}

void GemItemView::OnItemSelected() {
    Purchaser* purchaser = Purchaser::Instance();
    if (!purchaser) return engine::log::error("IAP->The scene has no Purchaser");
    VoskUtil::Show(gBusyShroud);
    purchaser->AddToDictionary(productID(), *this);  // another shop's tile may have taken this one's place
    purchaser->BuyConsumable(productID());
    statsManager->logAttemptPurchaseGems(player->LastPlayedLevelNumber, productID(), amount, priceInHundredths());
}

void GemItemView::OnPurchasedSucceeded() {
    TurnOffSroud();
    GemItemData data{amount, price, itemTag, {}};
    const auto* bundle = std::ranges::find(kBundles, itemTag, &Bundle::tag);
    // Both conditions count: a tile with a listed tag but another pack brings only its gems. A
    // missing row must be ruled out before the bundle is read.
    if (pack == Pack::SPECIAL_DEAL && bundle != std::end(kBundles)) {
        for (const BoosterType type : bundle->boosters) data.boosters.push_back({type, bundle->ofEach, 0});
        // GemItemData has no place for infinite life, so it cannot travel with the rest to the
        // purchase command.
        if (bundle->infiniteLifeMinutes > 0) grantInfiniteLife(*player, bundle->infiniteLifeMinutes);
    }
    engine::log::debug("IAP->{}: {} gems and {} kinds of booster", productID(), amount, data.boosters.size());
    gemPurchaseCommand->Execute(data);
    statsManager->logPurchaseCoins(player->LastPlayedLevelNumber, productID(), amount, priceInHundredths());
}

void GemItemView::OnPurchaseFailed() {
    TurnOffSroud();
    popupCommand->Open(PopupType::PURCHASE_FAILED);
}

// Takes away what OnItemSelected put up. Success and failure both start with this, as the shroud
// would otherwise outlast the purchase.
void GemItemView::TurnOffSroud() {
    VoskUtil::Hide(gBusyShroud);
}

}  // namespace quillo
