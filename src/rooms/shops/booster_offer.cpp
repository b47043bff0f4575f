/*
 * Finds the first offer of a kind and copies it to a shop's description and tile.
 */
#include "rooms/shops/booster_offer.h"

#include <algorithm>

#include "core/localization/quillo_text_localization.h"
#include "rooms/shops/booster_item_view.h"

namespace quillo {

std::optional<std::size_t> presentOffer(std::span<const BoosterOffer> offers, BoosterType type,
                                        QuilloTextLocalization& description, BoosterItemView& tile) {
    // Set ahead of the search, which may return early.
    tile.SetBoosterType(type);
    const auto offer = std::ranges::find(offers, type, &BoosterOffer::type);
    if (offer == offers.end()) return std::nullopt;
    description.SetText(offer->description);
    tile.SetAmount(offer->amount);
    tile.SetGemAmount(offer->gems);
    // Counts from 0, so a match in third place gives 2.
    return offer - offers.begin();
}

}  // namespace quillo
