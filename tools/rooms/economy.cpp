/*
 * Loads the price curves from JSON and splits each room's budget among its items. A main room's
 * budget is the sum of what its levels pay, a bonus room's is a fixed number of coupons. Items
 * outside the split are set aside first, because the total of shares must be known before a price
 * can be worked out. Prices come back in the order of the room's items.
 */
#include "rooms/economy.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "rooms/content_error.h"

namespace quillo::roomtool {
namespace {

// Beyond its ends the curve stays flat. With points 1:10 and 5:30, x = 3 gives 20 and x = 9 gives
// 30. The curve must have a point, which the constructor checks.
double valueAt(const std::map<int, double>& curve, int x) {
    const auto after = curve.lower_bound(x);
    if (after == curve.begin()) return after->second;
    const auto before = std::prev(after);
    if (after == curve.end()) return before->second;
    return std::lerp(before->second, after->second, double(x - before->first) / (after->first - before->first));
}

int roundPrice(double price) {
    const int step = price < 200 ? 5 : 10;
    // 197 becomes 195 and 198 becomes 200; 2 would round to nothing, so one step is the least.
    return step * std::max(1, int(std::lround(price / step)));
}

}  // namespace

Economy::Economy(const std::filesystem::path& file) {
    readJson(file, [this](const nlohmann::json& source) {
        source.at("coinsByLevel").get_to(coinsByLevel);
        source.at("lastLevelByRoom").get_to(lastLevelByRoom);
        source.at("firstItemPrice").get_to(firstItemPrice);
        source.at("couponsPerBonusRoom").get_to(couponsPerBonusRoom);
        source.at("mostWinsPerItem").get_to(mostWinsPerItem);
        if (coinsByLevel.empty() || lastLevelByRoom.empty()) throw std::invalid_argument("a curve has no points");
    });
}

std::vector<int> Economy::prices(const RoomDesign& room) const {
    const bool isFirst = room.name == "1";
    // Starts one level after the previous room ends. The first room needs its own case, since the
    // curve is flat before its first point and could return that room's own last level.
    const int firstLevel = isFirst ? 1 : int(valueAt(lastLevelByRoom, room.number() - 1)) + 1;
    double budget = couponsPerBonusRoom;
    if (!room.isBonus()) {
        budget = 0;
        for (int level = firstLevel; level <= valueAt(lastLevelByRoom, room.number()); ++level) {
            budget += valueAt(coinsByLevel, level);
        }
    }

    // The tutorial's floor takes nearly all of a new player's coins, so that the next item waits for the first win.
    const auto sharesBudget = [&](const ItemDesign& item) {
        // Stars are free and the first room's opening purchase has a fixed price, so neither
        // counts in `shares` nor draws on the budget.
        return !item.star && (!isFirst || item.purchaseOrder != 1);
    };
    double shares = 0;
    for (const ItemDesign& item : room.items) shares += sharesBudget(item) ? item.piece->cost : 0;

    std::vector<int> prices;
    for (const ItemDesign& item : room.items) {
        if (!sharesBudget(item)) {
            prices.push_back(item.star ? 0 : firstItemPrice);
            continue;
        }
        // With a budget of 1000 and 10 shares, a cost of 3 gives 300. Each price is rounded by
        // itself, so the sum can differ a little from the budget.
        prices.push_back(roundPrice(budget * item.piece->cost / shares));
        // Measured by what the room's first level pays; coupon prices have no such limit.
        if (!room.isBonus() && prices.back() > mostWinsPerItem * valueAt(coinsByLevel, firstLevel)) {
            throw ContentError(room.file,
                               fmt::format("\"{}\" would take more than {} wins: add items or end the room sooner",
                                           item.name, mostWinsPerItem));
        }
    }
    return prices;
}

}  // namespace quillo::roomtool
