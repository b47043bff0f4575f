/*
 * Opens the shop popup for one hand booster. ShowOnOpen records the requested kind in state that
 * PreBoosterShopView writes too, then Show looks that kind up in the offer table and lights the
 * matching icon.
 */
#include "rooms/shops/new_booster_shop_view.h"

#include "core/localization/quillo_text_localization.h"
#include "engine/base/run.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "rooms/shops/booster_item_view.h"
#include "rooms/shops/booster_offer.h"

namespace quillo {

namespace {

// The row position doubles as the index into listIcons, so BRUSH in row 1 shows listIcons[1]. A
// new row needs a longer listIcons as well.
constexpr BoosterOffer kOffers[] = {
    {BoosterType::HUMMER, 3, 50, "Hammer pounces to \nremove a single piece!", "gIconHammer"},
    {BoosterType::BRUSH, 3, 95, "Horizontal stripe to \nremove a whole line!", "gIconBrush"},
    {BoosterType::BOWL, 3, 150, "Super color to \nremove a kind of color!", "gIconBowl"},
};

struct RequestedBooster {
    BoosterType type = BoosterType::NONE;
};

}  // namespace

BoosterType& NewBoosterShopView::boosterType() {
    return engine::perRun<RequestedBooster>().type;
}

void NewBoosterShopView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("txtDescription", txtDescription);
    fields.required("boosterItemView", boosterItemView);
    for (std::size_t i = 0; i < listIcons.size(); ++i) fields.required(kOffers[i].iconField, listIcons[i]);
}

void NewBoosterShopView::ShowOnOpen(Player& /*player*/, const PopupArgument& argument, engine::Callback /*onShown*/) {
    boosterType() = argument.booster;
    Show(argument.booster);
}

void NewBoosterShopView::Show(BoosterType type) {
    // A kind without an offer leaves the icons as they were, and the popup still opens.
    if (const auto offer = presentOffer(kOffers, type, *txtDescription, *boosterItemView)) ShowIcon(listIcons[*offer]);
    Show();
}

void NewBoosterShopView::ShowIcon(const engine::Node* icon) {
    for (engine::Node* candidate : listIcons) candidate->setActive(candidate == icon);
}

}  // namespace quillo
