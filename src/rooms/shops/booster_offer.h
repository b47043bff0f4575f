#pragma once

#include <optional>
#include <span>

#include "core/booster_type.h"

namespace quillo {

class BoosterItemView;
class QuilloTextLocalization;

/// What a booster shop sells of one kind.
struct BoosterOffer {
    BoosterType type;
    int amount;
    int gems;
    const char* description;
    const char* iconField;  ///< of the shop's template
};

/// Fills a shop in with its offer for that kind, and gives the offer's index. If there is none, only the tile's kind
/// changes.
std::optional<std::size_t> presentOffer(std::span<const BoosterOffer> offers, BoosterType type,
                                        QuilloTextLocalization& description, BoosterItemView& tile);

}  // namespace quillo
