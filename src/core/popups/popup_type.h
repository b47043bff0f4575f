#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace quillo {

/// The kinds of popup. The template of a kind is "prefab/popups/" followed by its name.
enum class PopupType {
    NONE,
    ROOM_LIST,
    GEM_SHOP,
    LIFE_SHOP,
    BOOSTER_SHOP,
    ENJOY,
    SETTINGS,
    LEVEL_DETAIL,
    DRAVIK_MAP_ROOM_COMING_SOON,
    DRAVIK_LEVEL_GIFT,
    DRAVIK_LEVEL_REWARD,
    DRAVIK_SYNC_REQUEST,
    LEVEL_DETAIL_MATCH,
    LEVEL_COMPLETED,
    OUT_OF_MOVES,
    NO_MORE_AVAILABLE_SHUFFLES,
    QUIT_LEVEL,
    LEVEL_FAILED,
    GET_REWARD,
    PURCHASE_CONGRATS,
    PRE_BOOSTER_SHOP,
    PURCHASE_FAILED,
    DAILY_BONUS_DAY,
    DAILY_BONUS_WHEEL,
    RATE_US,
    UPDATE_POPUP,
    SP_ONE_POPUP,
    COUPON_INFO,
    COIN_QUEST_INFO,
    COIN_QUEST_CONGRATS,
    LEVEL_DETAIL_HARD,
    LEVEL_COMPLETED_HARD,
    COIN_CHEST_INFO,
    COIN_POT,
    ENABLE_NOTIFICATION,
    NEW_BOOSTER_SHOP,
    DRAVIK_LANG_SELECT,
    DRAVIK_GAME_INFO,
    DRAVIK_SETTINGS,
    DRAVIK_ROOM_COMPLETE,
    DRAVIK_INFINITE_LIFE,
    DRAVIK_BONUS_ROOM_COMING_SOON,
    DOWNLOAD_WARNING,
    CONTACT_US,
};

/// Every kind in order, with its name.
inline constexpr std::pair<std::string_view, PopupType> kPopupTypes[] = {
    {"NONE", PopupType::NONE},
    {"ROOM_LIST", PopupType::ROOM_LIST},
    {"GEM_SHOP", PopupType::GEM_SHOP},
    {"LIFE_SHOP", PopupType::LIFE_SHOP},
    {"BOOSTER_SHOP", PopupType::BOOSTER_SHOP},
    {"ENJOY", PopupType::ENJOY},
    {"SETTINGS", PopupType::SETTINGS},
    {"LEVEL_DETAIL", PopupType::LEVEL_DETAIL},
    {"DRAVIK_MAP_ROOM_COMING_SOON", PopupType::DRAVIK_MAP_ROOM_COMING_SOON},
    {"DRAVIK_LEVEL_GIFT", PopupType::DRAVIK_LEVEL_GIFT},
    {"DRAVIK_LEVEL_REWARD", PopupType::DRAVIK_LEVEL_REWARD},
    {"DRAVIK_SYNC_REQUEST", PopupType::DRAVIK_SYNC_REQUEST},
    {"LEVEL_DETAIL_MATCH", PopupType::LEVEL_DETAIL_MATCH},
    {"LEVEL_COMPLETED", PopupType::LEVEL_COMPLETED},
    {"OUT_OF_MOVES", PopupType::OUT_OF_MOVES},
    {"NO_MORE_AVAILABLE_SHUFFLES", PopupType::NO_MORE_AVAILABLE_SHUFFLES},
    {"QUIT_LEVEL", PopupType::QUIT_LEVEL},
    {"LEVEL_FAILED", PopupType::LEVEL_FAILED},
    {"GET_REWARD", PopupType::GET_REWARD},
    {"PURCHASE_CONGRATS", PopupType::PURCHASE_CONGRATS},
    {"PRE_BOOSTER_SHOP", PopupType::PRE_BOOSTER_SHOP},
    {"PURCHASE_FAILED", PopupType::PURCHASE_FAILED},
    {"DAILY_BONUS_DAY", PopupType::DAILY_BONUS_DAY},
    {"DAILY_BONUS_WHEEL", PopupType::DAILY_BONUS_WHEEL},
    {"RATE_US", PopupType::RATE_US},
    {"UPDATE_POPUP", PopupType::UPDATE_POPUP},
    {"SP_ONE_POPUP", PopupType::SP_ONE_POPUP},
    {"COUPON_INFO", PopupType::COUPON_INFO},
    {"COIN_QUEST_INFO", PopupType::COIN_QUEST_INFO},
    {"COIN_QUEST_CONGRATS", PopupType::COIN_QUEST_CONGRATS},
    {"LEVEL_DETAIL_HARD", PopupType::LEVEL_DETAIL_HARD},
    {"LEVEL_COMPLETED_HARD", PopupType::LEVEL_COMPLETED_HARD},
    {"COIN_CHEST_INFO", PopupType::COIN_CHEST_INFO},
    {"COIN_POT", PopupType::COIN_POT},
    {"ENABLE_NOTIFICATION", PopupType::ENABLE_NOTIFICATION},
    {"NEW_BOOSTER_SHOP", PopupType::NEW_BOOSTER_SHOP},
    {"DRAVIK_LANG_SELECT", PopupType::DRAVIK_LANG_SELECT},
    {"DRAVIK_GAME_INFO", PopupType::DRAVIK_GAME_INFO},
    {"DRAVIK_SETTINGS", PopupType::DRAVIK_SETTINGS},
    {"DRAVIK_ROOM_COMPLETE", PopupType::DRAVIK_ROOM_COMPLETE},
    {"DRAVIK_INFINITE_LIFE", PopupType::DRAVIK_INFINITE_LIFE},
    {"DRAVIK_BONUS_ROOM_COMING_SOON", PopupType::DRAVIK_BONUS_ROOM_COMING_SOON},
    {"DOWNLOAD_WARNING", PopupType::DOWNLOAD_WARNING},
    {"CONTACT_US", PopupType::CONTACT_US},
};

constexpr std::string_view toString(PopupType type) {
    return kPopupTypes[static_cast<std::size_t>(type)].first;
}

}  // namespace quillo
