/*
 * Opens the shop popup for one pre-level booster. The offer found for the requested kind picks the
 * sprite for a single image, where NewBoosterShopView switches between icon nodes.
 */
#include "rooms/shops/pre_booster_shop_view.h"

#include "core/localization/quillo_text_localization.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "rooms/shops/booster_item_view.h"
#include "rooms/shops/booster_offer.h"
#include "rooms/shops/new_booster_shop_view.h"

namespace quillo {

namespace {

constexpr BoosterOffer kOffers[] = {
    {BoosterType::PRE_LEVEL_EXTRA_MOVES, 3, 70, "Start the match with five extra moves!", "sprExtraMoves"},
    {BoosterType::PRE_LEVEL_STRIPE_BOMBS, 3, 60, "Start the match with three rockets boosters!", "sprStripeBombs"},
    {BoosterType::PRE_LEVEL_SUPER_COLORS, 1, 65, "Start the match with two super colors!", "sprSuperColors"},
};

}  // namespace

void PreBoosterShopView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("imgIcon", imgIcon);
    fields.required("txtDescription", txtDescription);
    fields.required("boosterItemView", boosterItemView);
    // Sprites load in table order, so the index that presentOffer returns fits both arrays:
    // PRE_LEVEL_SUPER_COLORS is row 2 and gets sprSuperColors.
    for (std::size_t i = 0; i < sprites.size(); ++i) fields.required(kOffers[i].iconField, sprites[i]);
}

void PreBoosterShopView::ShowOnOpen(Player& /*player*/, const PopupArgument& argument, engine::Callback /*onShown*/) {
    // Both booster shops write this one value, so its reader need not know which of them was
    // opened.
    NewBoosterShopView::boosterType() = argument.booster;
    Show(argument.booster);
}

void PreBoosterShopView::Show(BoosterType type) {
    if (const auto offer = presentOffer(kOffers, type, *txtDescription, *boosterItemView)) {
        imgIcon->setSprite(sprites[*offer]);
        // The image is fitted again after each change, or it would keep the previous sprite's
        // size.
        imgIcon->fitToSprite();
    }
    Show();
}

}  // namespace quillo
