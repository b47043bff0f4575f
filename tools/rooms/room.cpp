/*
 * Paints every item of a design, in its shabby state and in each variant, and derives a touch
 * polygon from each painted variant. For a variant, paintVariant lays down the contact shadow and
 * adds what paintItem returns; colliderOf then reads the outlines from the finished picture. Only
 * after that are the items sorted and the markers placed. Room::picture relies on the sorted
 * order, as it simply lays one picture over the next.
 */
#include "rooms/room.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "rooms/markers.h"

namespace quillo::roomtool {
namespace {

constexpr double kColliderMargin = 10;

Picture paintItem(const ItemDesign& item, const Element& drawing, int lead, const RoomDesign& room, const Kit& kit) {
    Painter::Slots slots = room.slots;
    // The walls and the floor are not painted from their own drawing: the shell or the "ground"
    // part is, and it reaches the drawing through this slot.
    slots["covering"] = &drawing;
    const Painter painter(kit, room.palette.rotated(lead), slots);
    switch (item.piece->mount) {
        case Mount::Walls:
            return painter.paint(*room.slots.at("shell"));
        case Mount::Floor:
            return painter.paint(kit.part("ground"));
        default:
            break;
    }
    Picture thing = painter.paint(drawing, item.frame);
    // A shell marked "open" gets no wall shadow, and neither does a thing that is not hung.
    if (item.piece->mount != Mount::Hung || room.slots.at("shell")->has("open")) return thing;
    Picture shaded = Painter::wallShadow(thing);
    shaded.add(thing);
    return shaded;
}

Polygon colliderOf(const ItemDesign& item, const Picture& picture) {
    const Camera camera;
    // The edge drops by the slope for each unit outwards from the corner: with an eye height of
    // 1.5 and a half width of 3, 40 units out it lies 20 lower.
    const double corner = camera.project({-kHalfRoomWidth, 0, 0}).x, floorLine = camera.project({0, 0, 0}).y;
    // The line where the floor meets a side wall, at the sides of the widest window.
    const double slope = camera.eye.y / kHalfRoomWidth, edge = floorLine + (corner - kStage.low.x) * slope;
    const Point low = kStage.low, high = kStage.high;
    switch (item.piece->mount) {
        case Mount::Walls:
            return {low, {high.x, low.y}, {high.x, edge}, {low.x, edge}};
        case Mount::Floor:
            return {{low.x, edge}, {corner, floorLine}, {kCanvas.high.x - corner, floorLine}, {high.x, edge},
                    high,          {low.x, high.y}};
        default:
            return envelope(picture.solids, kColliderMargin);
    }
}

}  // namespace

Picture paintVariant(const ItemDesign& item, int variant, const RoomDesign& room, const Kit& kit) {
    const Piece& piece = *item.piece;
    Picture picture;
    if (piece.mount == Mount::Standing && piece.footprint.x > 0) {
        // A round footprint is centred on the item's origin, another starts there: one 2 deep is
        // centred at y = 1.
        const Box footprint = Box::around({0, piece.round ? 0 : piece.footprint.y / 2}, piece.footprint);
        picture = Painter(kit, {}, {}).contactShadow(footprint, item.frame);
    }
    // The walls and the floor keep their colours, and so stay a foil to the furniture.
    const int lead = item.lead + (piece.mount > Mount::Floor ? variant : 0);
    picture.add(paintItem(item, piece.designs[variant], lead, room, kit));
    return picture;
}

Room::Room(const RoomDesign& design, const Kit& kit) : design(design) {
    for (const ItemDesign& source : design.items) {
        Item& item = items.emplace_back(&source);
        if (source.before) item.before = paintItem(source, *source.before, 0, design, kit);
        for (int variant = 0; variant < kVariants; ++variant) {
            item.variants[variant] = paintVariant(source, variant, design, kit);
            item.colliders[variant] = colliderOf(source, item.variants[variant]);
        }
    }
    // From here on, an index into items no longer matches one into design.items; go through
    // item.design instead.
    std::ranges::sort(items, {}, [](const Item& item) {
        return std::tuple(item.design->layer, item.design->nearness, item.design->star, item.design->purchaseOrder);
    });
    placeMarkers(items, design.file);

    const Painter painter(kit, design.palette, design.slots, Camera::flat());
    portrait = painter.paint(kit.part("portrait"));
    house = painter.paint(kit.part("plot"));
}

Picture Room::picture(std::optional<int> variant) const {
    Picture whole;
    // A variant out of range makes at() throw std::out_of_range.
    for (const Item& item : items) whole.add(variant ? item.variants.at(*variant) : item.before);
    return whole;
}

}  // namespace quillo::roomtool
