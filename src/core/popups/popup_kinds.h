#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "core/popups/popup_type.h"

namespace quillo {

// Every kind of popup, one line each, by the name of its template in prefab/popups/. The enum, the names and the
// tests' tour of the popups all come from this list, which C++ can only give a macro for. A new kind goes at the end,
// so that the others keep their values.
#define QUILLO_POPUP_KINDS(KIND)        \
    KIND(NONE)                          \
    KIND(ROOM_LIST)                     \
    KIND(GEM_SHOP)                      \
    KIND(LIFE_SHOP)                     \
    KIND(BOOSTER_SHOP)                  \
    KIND(ENJOY)                         \
    KIND(SETTINGS)                      \
    KIND(LEVEL_DETAIL)                  \
    KIND(DRAVIK_MAP_ROOM_COMING_SOON)   \
    KIND(DRAVIK_LEVEL_GIFT)             \
    KIND(DRAVIK_LEVEL_REWARD)           \
    KIND(DRAVIK_SYNC_REQUEST)           \
    KIND(LEVEL_DETAIL_MATCH)            \
    KIND(LEVEL_COMPLETED)               \
    KIND(OUT_OF_MOVES)                  \
    KIND(NO_MORE_AVAILABLE_SHUFFLES)    \
    KIND(QUIT_LEVEL)                    \
    KIND(LEVEL_FAILED)                  \
    KIND(GET_REWARD)                    \
    KIND(PURCHASE_CONGRATS)             \
    KIND(PRE_BOOSTER_SHOP)              \
    KIND(PURCHASE_FAILED)               \
    KIND(DAILY_BONUS_DAY)               \
    KIND(DAILY_BONUS_WHEEL)             \
    KIND(RATE_US)                       \
    KIND(UPDATE_POPUP)                  \
    KIND(SP_ONE_POPUP)                  \
    KIND(COUPON_INFO)                   \
    KIND(COIN_QUEST_INFO)               \
    KIND(COIN_QUEST_CONGRATS)           \
    KIND(LEVEL_DETAIL_HARD)             \
    KIND(LEVEL_COMPLETED_HARD)          \
    KIND(COIN_CHEST_INFO)               \
    KIND(COIN_POT)                      \
    KIND(ENABLE_NOTIFICATION)           \
    KIND(NEW_BOOSTER_SHOP)              \
    KIND(DRAVIK_LANG_SELECT)            \
    KIND(DRAVIK_GAME_INFO)              \
    KIND(DRAVIK_SETTINGS)               \
    KIND(DRAVIK_ROOM_COMPLETE)          \
    KIND(DRAVIK_INFINITE_LIFE)          \
    KIND(DRAVIK_BONUS_ROOM_COMING_SOON) \
    KIND(DOWNLOAD_WARNING)              \
    KIND(CONTACT_US)

#define QUILLO_POPUP_KIND_NAME(name) name,
enum class PopupType : int { QUILLO_POPUP_KINDS(QUILLO_POPUP_KIND_NAME) };
#undef QUILLO_POPUP_KIND_NAME

/// Every kind in order, with its name.
inline constexpr std::pair<std::string_view, PopupType> kPopupTypes[] = {
#define QUILLO_POPUP_KIND_ROW(name) {#name, PopupType::name},
    QUILLO_POPUP_KINDS(QUILLO_POPUP_KIND_ROW)
#undef QUILLO_POPUP_KIND_ROW
};

// Popup views leave the kind value-initialised for none.
static_assert(PopupType{} == PopupType::NONE);

}  // namespace quillo
