/*
 * Turns the JSON text of one room into a checked RoomDesign whose pieces, parts and colours come
 * from the kit. RoomDesign::read works inside readJson, which parses the file and puts its path on
 * what goes wrong while it is read. Items are taken strictly in list order, because an item's
 * purchase number, its dependency and its place on another item all depend on what the room holds
 * so far. The star is read last, and checkRules then judges the whole room, relying on the star
 * being the last entry.
 */
#include "rooms/room_design.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "rooms/content_error.h"

namespace quillo::roomtool {
namespace {

using nlohmann::json;

/// What hangs from the ceiling is scaled about this height.
constexpr double kHangingHeight = 200;
constexpr int kFewestItems = 11, kMostItems = 16;
/// The tutorial about the star item shows at this many purchases, and the star must not have come by then.
constexpr int kEarliestFirstStar = 9;
/// Stored games and the rating prompt know these items by name.
constexpr std::pair<std::string_view, std::string_view> kKnownItems[]{
    {"1", "Tabler"}, {"3", "Basket"}, {"4", "Mantle"}, {"5", "Refrigerator"}};
// Left is the key in a design's reward, right the field under which the amount is kept and later
// written to the definition.
constexpr std::pair<const char*, const char*> kRewards[]{{"gems", "gemAmount"},
                                                         {"rockets", "preboosterAmount"},
                                                         {"hammers", "hammerAmount"},
                                                         {"brushes", "brushAmount"},
                                                         {"rainbows", "PRE_LEVEL_SUPER_COLORSAmount"},
                                                         {"bowls", "BOWLAmount"}};

void require(bool rule, const std::string& problem) {
    if (!rule) throw std::invalid_argument(problem);
}

void allowOnly(const json& object, const std::vector<std::string_view>& keys) {
    for (const auto& entry : object.items()) {
        require(std::ranges::count(keys, entry.key()) > 0, fmt::format("unknown key \"{}\"", entry.key()));
    }
}

Point toPoint(const json& pair) {
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

// Needs item.piece and item.needs to be set and, for "on", the needed item to be in the room;
// readItem sees to both first.
void place(ItemDesign& item, const json& source, const RoomDesign& room) {
    const Piece& piece = *item.piece;
    const Point at = source.contains("at") ? toPoint(source["at"]) : Point{};
    const double scale = source.value("scale", 1.0);
    require(scale > 0, "the scale must be above 0");
    double turn = source.value("turn", 0.0);
    // A round piece is moved along z by half its scaled depth: at 100, with a depth of 60 and a
    // scale of 0.5, it gets a z of 115.
    glm::dvec3 origin{at.x, 0, at.y + (piece.round ? scale * piece.footprint.y / 2 : 0)};
    item.layer = piece.mount;
    // Keeps the height of 200 fixed at any scale: at 0.5 the origin is at 100, and 100 + 0.5 * 200
    // is 200 again.
    if (piece.mount == Mount::Ceiling) origin.y = (1 - scale) * kHangingHeight;
    // For a hung piece the second number of "at" is a height. On a side wall the first becomes the
    // distance along z, and a given turn is replaced by 90 degrees on the left or -90 on the
    // right, which points the piece's z axis into the room.
    if (piece.mount == Mount::Hung) {
        origin = {at.x, at.y, 0};
        if (const std::string side = source.value("side", ""); !side.empty()) {
            require(side == "left" || side == "right", "the side is \"left\" or \"right\"");
            const double sign = side == "left" ? -1 : 1;
            origin = {sign * kHalfRoomWidth, at.y, at.x};
            turn = -90 * sign;
        }
    } else {
        // Of two things side by side, the one nearer the middle hides the other's flank.
        item.nearness = at.y + scale * piece.footprint.y / 2 - std::abs(at.x) / 8;
    }
    // The offset is measured in the frame of the item below, so on a support of scale 0.5 an
    // offset of 40 becomes 20. The item's own turn and scale are not combined with the support's.
    // "forward" is added after the nearness is copied, so it can still set the two apart.
    if (source.contains("on")) {
        const ItemDesign* below = room.find(item.needs);
        require(below->piece->top > 0, fmt::format("nothing can stand on \"{}\"", below->name));
        origin = below->frame * glm::dvec4(origin.x, below->piece->top, origin.z, 1);
        item.layer = below->layer;
        item.nearness = below->nearness;
    }
    item.nearness += source.value("forward", 0.0);
    // A point is scaled first, then turned, then moved, so neither scale nor turn shifts the
    // origin found above.
    item.frame = glm::rotate(glm::translate(item.frame, origin), glm::radians(turn), {0, 1, 0});
    item.frame = glm::scale(item.frame, {source.value("flip", false) ? -scale : scale, scale, scale});
}

ItemDesign readItem(const json& source, const RoomDesign& room, const Kit& kit) try {
    allowOnly(source, {"piece", "name", "at", "on", "side", "turn", "flip", "scale", "forward", "lead", "needs",
                       "before", "marker", "order"});
    ItemDesign item{.piece = &kit.piece(source.at("piece").get<std::string>())};
    item.name = source.value("name", item.piece->name);
    require(!room.find(item.name), fmt::format("two items are named \"{}\"", item.name));
    item.needs = source.value("on", source.value("needs", ""));
    // Only earlier items can be found, so no item can need itself or close a circle. An empty "on"
    // is looked up too, since place must have an item below.
    require((item.needs.empty() && !source.contains("on")) || room.find(item.needs),
            fmt::format("\"{}\" must come earlier in the list", item.needs));
    // An empty "before" in the design switches off the piece's own default and leaves the pointer
    // null.
    if (const std::string before = source.value("before", item.piece->before); !before.empty())
        item.before = &kit.part(before);
    item.lead = source.value("lead", 0);
    require(item.lead >= 0 && item.lead < kVariants, "the lead is 0, 1 or 2");
    // The design counts from the canvas centre with y upwards, while y on the canvas runs down:
    // [100, 50] lands 100 to the right of the centre and 50 above it.
    if (source.contains("marker")) item.marker = kCanvas.centre() + toPoint(source["marker"]) * Point(1, -1);
    item.purchaseOrder = int(room.items.size()) + 1;
    place(item, source, room);
    return item;
} catch (const std::exception& error) {
    throw std::invalid_argument(fmt::format("item {}: {}", source.dump(), error.what()));
}

void checkRules(const RoomDesign& room) {
    const int count = int(room.items.size()) - 1;
    const ItemDesign& star = room.items.back();
    require(count >= kFewestItems && count <= kMostItems,
            fmt::format("a room has {} to {} items, not {}", kFewestItems, kMostItems, count));
    // With 11 items the order may be 1 to 9, so a first room of that size can only use 9.
    require(star.purchaseOrder >= 1 && star.purchaseOrder <= count - 2,
            fmt::format("the star's order must be from 1 to {}", count - 2));
    // The game offers the star item whether or not its required item has been bought.
    require(star.needs.empty(), "the star item cannot need another");
    for (const Mount mount : {Mount::Walls, Mount::Floor}) {
        require(std::ranges::count(room.items, mount, [](const auto& item) { return item.piece->mount; }) == 1,
                "a room has one wall item and one floor item");
    }
    for (const auto& [name, item] : kKnownItems) {
        require(room.name != name || room.find(item), fmt::format("this room needs an item named \"{}\"", item));
    }
    if (room.name == "1") {
        require(room.items[0].name == "Floor", "the first room starts with \"Floor\"");
        require(star.purchaseOrder >= kEarliestFirstStar,
                fmt::format("the first star's order is {} or more", kEarliestFirstStar));
    }
}

}  // namespace

void readJson(const std::filesystem::path& file, const std::function<void(const json&)>& use) try {
    std::ifstream stream(file);
    require(stream.is_open(), "cannot be read");
    // The last argument lets the files contain comments. The parsed document lives only during
    // this call, so the callback must copy what it keeps.
    use(json::parse(stream, nullptr, true, true));
} catch (const std::exception& error) {
    throw ContentError(file.string(), error.what());
}

RoomDesign RoomDesign::read(const std::filesystem::path& file, const Kit& kit) {
    RoomDesign room{.name = file.stem(), .file = file, .palette = kit.palette()};
    readJson(file, [&](const json& source) {
        // The digits are checked before number() is called, because stoi would read 12abc as 12.
        require(
            room.name.find_first_not_of("0123456789", room.isBonus() ? 2 : 0) == std::string::npos && room.number() > 0,
            "a room's file is named by its number, with \"br\" before that of a bonus room");
        allowOnly(source, {"subject", "description", "houseType", "location", "shell", "view", "house", "client",
                           "palette", "reward", "items", "star"});
        for (const char* key : {"subject", "description", "houseType", "location"}) room.texts[key] = source.at(key);

        const auto fillSlot = [&](const json& from, const std::string& slot) {
            room.slots[slot] = &kit.part(slot + "-" + from.at(slot).get<std::string>());
        };
        // Names are resolved in the kit's palette, not the room's, so a colour already replaced
        // here cannot change what the next name means.
        const auto takeColour = [&](const json& from, const char* key) {
            room.palette.colours[key] = kit.palette().resolve(from.at(key).get<std::string>());
        };
        for (const char* slot : {"shell", "view", "house"}) fillSlot(source, slot);
        for (const char* slot : {"hairstyle", "wears"}) fillSlot(source.at("client"), slot);
        for (const char* key : {"skin", "hair"}) takeColour(source.at("client"), key);
        for (const char* key : {"main", "accent", "extra", "wall", "wood"}) takeColour(source.at("palette"), key);

        std::vector<std::string_view> rewardNames;
        for (const auto& [name, field] : kRewards) {
            rewardNames.push_back(name);
            // An absent reward counts as 0, so a design that gives only 50 gems still fills every
            // field in the table.
            room.reward[field] = source.at("reward").value(name, 0);
            require(room.reward[field] >= 0, "a reward cannot be negative");
        }
        // The const operator[] requires the key to exist, which the at calls in the loop have
        // ensured.
        allowOnly(source["reward"], rewardNames);

        // An item joins the list only after it has been read, so readItem sees just the items
        // before it.
        for (const json& item : source.at("items")) room.items.push_back(readItem(item, room, kit));
        ItemDesign& star = room.items.emplace_back(readItem(source.at("star"), room, kit));
        star.star = true;
        // Replaces the number that readItem gave by position, which after 12 items would be 13.
        star.purchaseOrder = source["star"].at("order");
        checkRules(room);
    });
    return room;
}

// The pointer leads into items and goes stale when the list grows. Null means that no item has the
// name.
const ItemDesign* RoomDesign::find(std::string_view itemName) const {
    const auto found = std::ranges::find(items, itemName, &ItemDesign::name);
    return found != items.end() ? &*found : nullptr;
}

}  // namespace quillo::roomtool
