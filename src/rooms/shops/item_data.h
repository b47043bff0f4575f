#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/booster_type.h"

namespace quillo {

/// The store's products. Each is named as its product id.
enum class ItemTag {
    mygems1001,
    mygems1002,
    mygems1003,
    mygems1004,
    mygems1005,
    mygems1006,
    mypack1001,
    mypack1002,
    mypack1003,
    mypack1004,
    mypack1005,
    mypack1006,
    mysale1001,
    mybank1002,
};

inline constexpr std::pair<std::string_view, ItemTag> kItemTags[] = {
    {"mygems1001", ItemTag::mygems1001}, {"mygems1002", ItemTag::mygems1002}, {"mygems1003", ItemTag::mygems1003},
    {"mygems1004", ItemTag::mygems1004}, {"mygems1005", ItemTag::mygems1005}, {"mygems1006", ItemTag::mygems1006},
    {"mypack1001", ItemTag::mypack1001}, {"mypack1002", ItemTag::mypack1002}, {"mypack1003", ItemTag::mypack1003},
    {"mypack1004", ItemTag::mypack1004}, {"mypack1005", ItemTag::mypack1005}, {"mypack1006", ItemTag::mypack1006},
    {"mysale1001", ItemTag::mysale1001}, {"mybank1002", ItemTag::mybank1002},
};

constexpr std::string_view toString(ItemTag tag) {
    return kItemTags[static_cast<std::size_t>(tag)].first;
}

/// Some boosters of one kind, and their price.
struct BoosterItemData {
    BoosterType boosterType = BoosterType::NONE;
    int boosterAmount = 0;
    int gemAmount = 0;  ///< 0 inside a bundle
};

/// What a purchase from the store brings.
struct GemItemData {
    int amount = 0;  ///< gems
    float price = 0;
    ItemTag itemtag = ItemTag::mygems1001;
    std::vector<BoosterItemData> boosters;
};

}  // namespace quillo
