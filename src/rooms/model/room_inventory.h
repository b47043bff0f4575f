#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "rooms/model/reward.h"

namespace quillo {

/// One decor item that a room sells.
struct RoomStuff {
    std::string name = "New Space";  ///< also that of its node in the layout, and part of its saved key
    std::string localizationMsgId;   ///< in the room-items table
    int purchaseOrder = 0;           ///< from 1
    int price = 0;                   ///< coins, or coupons in a bonus room
    std::string requiredStuff;       ///< the item that must be bought first, if any

    void describe(engine::Fields& fields);
};

/// The definition of a room, read from Data/Rooms/<name>.json. Its texts are translation keys.
struct RoomInventory {
    /// None if there is no such room; a broken definition is logged too.
    static std::shared_ptr<const RoomInventory> Load(const std::string& name);

    std::string name;  ///< "1" to "34", or "br1" to "br3"
    bool isBonus = false;
    std::string subject = "New Room";
    engine::SpriteRef clientAvatar;
    engine::SpriteRef houseIcon;
    engine::SpriteRef roomListImage;
    std::string houseType;
    std::string location;
    std::string description;
    engine::SpriteRef Shroud;
    Reward reward;
    int maxPurchases = 3;  ///< how many items are on offer at once
    RoomStuff starStuff;
    std::vector<RoomStuff> stuffList;  ///< in purchase order

    void describe(engine::Fields& fields);
    void SortStuffList();

    /// The first number in the name, so "br1" has the number 1 too.
    int GetRoomNumber() const;
    bool hasStarStuff() const { return starStuff.purchaseOrder > 0; }
    /// The star item is not counted.
    int stuffCount() const { return static_cast<int>(stuffList.size()); }
};

using RoomInventoryRef = std::shared_ptr<const RoomInventory>;

}  // namespace quillo
