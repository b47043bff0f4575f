#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace quillo {

/// The kinds of booster: board pieces, hand boosters, pre-level boosters and the moves that an advert grants.
enum class BoosterType {
    NONE,
    STRIPE_HORIZONTAL,
    STRIPE_VERTICAL,
    DIAGONALS,
    SQUARE,
    FLYER,
    SUPER_COLOR,
    HUMMER,
    BRUSH,
    BOWL,
    PRE_LEVEL_EXTRA_MOVES,
    PRE_LEVEL_STRIPE_BOMBS,
    PRE_LEVEL_SUPER_COLORS,
    PRE_LEVEL_SUPER_DIAGONALS,
    AD_LEVEL_EXTRA_MOVES,
};

/// Every kind in order, with the name that saved games and templates know it by.
inline constexpr std::pair<std::string_view, BoosterType> kBoosterTypes[] = {
    {"NONE", BoosterType::NONE},
    {"STRIPE_HORIZONTAL", BoosterType::STRIPE_HORIZONTAL},
    {"STRIPE_VERTICAL", BoosterType::STRIPE_VERTICAL},
    {"DIAGONALS", BoosterType::DIAGONALS},
    {"SQUARE", BoosterType::SQUARE},
    {"FLYER", BoosterType::FLYER},
    {"SUPER_COLOR", BoosterType::SUPER_COLOR},
    {"HUMMER", BoosterType::HUMMER},
    {"BRUSH", BoosterType::BRUSH},
    {"BOWL", BoosterType::BOWL},
    {"PRE_LEVEL_EXTRA_MOVES", BoosterType::PRE_LEVEL_EXTRA_MOVES},
    {"PRE_LEVEL_STRIPE_BOMBS", BoosterType::PRE_LEVEL_STRIPE_BOMBS},
    {"PRE_LEVEL_SUPER_COLORS", BoosterType::PRE_LEVEL_SUPER_COLORS},
    {"PRE_LEVEL_SUPER_DIAGONALS", BoosterType::PRE_LEVEL_SUPER_DIAGONALS},
    {"AD_LEVEL_EXTRA_MOVES", BoosterType::AD_LEVEL_EXTRA_MOVES},
};

constexpr std::string_view toString(BoosterType type) {
    return kBoosterTypes[static_cast<std::size_t>(type)].first;
}

}  // namespace quillo
