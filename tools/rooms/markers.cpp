#include "rooms/markers.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

#include "rooms/content_error.h"

namespace quillo::roomtool {
namespace {

constexpr Point kFingerSize{24, 24};
constexpr double kTagRise = 200, kSearchStep = 16;
/// Inside the meters along the top and the buttons down both sides, in a 16:9 window.
constexpr HudPart kFreeArea{"the free middle", {{230, 190}, {2330, 1430}}, Anchor::Both};
constexpr HudPart kHudCorners[]{{"", {{0, 1200}, {560, 1440}}, Anchor::Left},
                                {"", {{2000, 1200}, {2560, 1440}}, Anchor::Right},
                                {"", {{2270, 0}, {2560, 300}}, Anchor::Right}};
/// Where the markers of the two items that are everywhere would rather be.
constexpr Point kWallSpot{620, 420}, kFloorSpot{900, 1240};

/// What a place costs that leaves less than the margin to a HUD part or to another marker: only taken when there
/// is no other.
constexpr double kCostOfCrowding = 4000;

/// Clear of the HUD at every shape of window, and so inside the narrowest.
bool clearOfHud(const Box& box) {
    return std::ranges::all_of(kWindowShapes, [&](const WindowShape& shape) {
        return kFreeArea.in(shape.width).holds(box) && std::ranges::none_of(kHudCorners, [&](const HudPart& corner) {
                   return corner.in(shape.width).overlaps(box);
               });
    });
}

bool wellClearOfHud(const Box& box) {
    return std::ranges::all_of(kWindowShapes, [&](const WindowShape& shape) {
        return std::ranges::none_of(
            kHudParts, [&](const HudPart& part) { return part.in(shape.width).overlaps(box.grown(kHudMargin)); });
    });
}

/// The point with the lowest cost, of those at which a box of this size is clear of the HUD.
std::optional<Point> cheapest(Point size, const std::function<std::optional<double>(Point)>& costAt) {
    std::optional<Point> best;
    double lowest = 0;
    for (double y = 0; y < kCanvas.high.y; y += kSearchStep) {
        for (double x = 0; x < kCanvas.high.x; x += kSearchStep) {
            if (!clearOfHud(Box::around({x, y}, size))) continue;
            if (const auto cost = costAt({x, y}); cost && (!best || *cost < lowest)) {
                best = Point(x, y);
                lowest = *cost;
            }
        }
    }
    return best;
}

Point middleOf(const Item& item) {
    if (item.design->piece->mount == Mount::Walls) return kWallSpot;
    if (item.design->piece->mount == Mount::Floor) return kFloorSpot;
    const Point middle = Box::around(item.colliders).centre();
    if (contains(item.colliders[0], middle) || item.variants[0].solids.empty()) return middle;
    // One of a pair, such as curtains.
    return Box::around({&*std::ranges::max_element(item.variants[0].solids, {}, signedArea), 1}).centre();
}

/// Tells whether a box lies on an item in all its variants, and on nothing in front of it in any.
class Exposure {
public:
    Exposure(const Item& item, std::span<const Item> inFront) : item(item), own(Box::around(item.colliders)) {
        for (const Item& other : inFront) covers.emplace_back(&other, Box::around(other.colliders));
    }

    bool shows(const Box& box) const {
        return own.holds(box) &&
               std::ranges::all_of(roundedRectangle(box, 0), [&](Point corner) { return shows(corner); }) &&
               shows(box.centre());
    }

private:
    bool shows(Point point) const {
        const auto isHit = [&](const Polygon& collider) { return contains(collider, point); };
        return std::ranges::all_of(item.colliders, isHit) && std::ranges::none_of(covers, [&](const auto& cover) {
                   return cover.second.holds({point, point}) && std::ranges::any_of(cover.first->colliders, isHit);
               });
    }

    const Item& item;
    Box own;
    std::vector<std::pair<const Item*, Box>> covers;
};

/// Above the marker if there is room, and hiding as few other markers as it can.
Point placeTag(const Item& item, std::span<const Item> items) {
    constexpr double kCostOfHiding = 150;
    const Point wanted = item.marker - Point(0, kTagRise);
    const auto costAt = [&](Point point) -> std::optional<double> {
        double cost = glm::distance(point, wanted) + std::abs(point.x - wanted.x) +
                      2 * glm::distance(point, item.marker) +
                      (wellClearOfHud(Box::around(point, kTagSize)) ? 0 : kCostOfCrowding);
        for (const Item& other : items) {
            if (!Box::around(point, kTagSize).overlaps(Box::around(other.marker, kMarkerSize))) continue;
            if (&other == &item) return std::nullopt;
            cost += kCostOfHiding / std::max(1, std::abs(other.design->purchaseOrder - item.design->purchaseOrder) - 1);
        }
        return cost;
    };
    const Box above = Box::around(wanted, kTagSize);
    return item.design->marker && clearOfHud(above) && wellClearOfHud(above) ? wanted
                                                                             : cheapest(kTagSize, costAt).value();
}

}  // namespace

void placeMarkers(std::vector<Item>& items, const std::string& file) {
    constexpr double kCostOfMissing = 160, kCostOfMissingShell = 2000;
    std::vector<Box> taken;
    const auto isFree = [&](Point point, double margin = 0) {
        const Box marker = Box::around(point, kMarkerSize).grown(margin);
        return std::ranges::none_of(taken, [&](const Box& box) { return box.overlaps(marker); });
    };
    const auto fail = [&](const Item& item, std::string_view problem) {
        return ContentError(file, fmt::format("\"{}\" {}", item.design->name, problem));
    };
    for (Item& item : items) {
        if (!item.design->marker) continue;
        item.marker = *item.design->marker;
        if (!isFree(item.marker) || !clearOfHud(Box::around(item.marker, kMarkerSize))) {
            throw fail(item, "has its marker under the HUD or another marker");
        }
        taken.push_back(Box::around(item.marker, kMarkerSize));
    }
    // From the front, where the small things are; the walls and the floor can put their markers anywhere.
    for (size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        const Exposure exposure(item, std::span(items).subspan(i + 1));
        const Point middle = middleOf(item);
        if (!item.design->marker) {
            const double penalty = item.design->piece->mount <= Mount::Floor ? kCostOfMissingShell : kCostOfMissing;
            const auto marker = cheapest(kMarkerSize, [&](Point point) -> std::optional<double> {
                if (!isFree(point)) return std::nullopt;
                const bool roomy = isFree(point, kHudMargin) && wellClearOfHud(Box::around(point, kMarkerSize));
                return glm::distance(point, middle) +
                       (exposure.shows(Box::around(point, kMarkerSize / 3.0)) ? 0 : penalty) +
                       (roomy ? 0 : kCostOfCrowding);
            });
            if (!marker) throw fail(item, "has no room for its marker");
            item.marker = *marker;
            taken.push_back(Box::around(item.marker, kMarkerSize));
        }
        const auto tapPoint = cheapest(kFingerSize, [&](Point point) -> std::optional<double> {
            if (!exposure.shows(Box::around(point, kFingerSize))) return std::nullopt;
            return glm::distance(point, item.marker);
        });
        if (!tapPoint) throw fail(item, "cannot be tapped: other items or the HUD cover it");
    }
    for (Item& item : items) item.priceTag = placeTag(item, items);
}

}  // namespace quillo::roomtool
