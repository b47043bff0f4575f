#pragma once

#include "rooms/room_design.h"

namespace quillo::roomtool {

/// Sets prices: a room costs what the levels meant for it pay, shared among its items by their pieces' costs.
class Economy {
public:
    explicit Economy(const std::filesystem::path& file);

    /// The price of each of the room's items, in coins or coupons.
    std::vector<int> prices(const RoomDesign& room) const;

private:
    /// Pairs of numbers, joined by straight lines.
    using Curve = std::map<int, double>;

    Curve coinsByLevel, lastLevelByRoom;
    int firstItemPrice = 0, couponsPerBonusRoom = 0, mostWinsPerItem = 0;
};

}  // namespace quillo::roomtool
