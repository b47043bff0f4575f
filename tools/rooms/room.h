#pragma once

#include "rooms/room_design.h"

namespace quillo::roomtool {

/// An item as the player sees and touches it. Places are on the canvas.
struct Item {
    const ItemDesign* design = nullptr;
    Picture before;
    std::array<Picture, kVariants> variants;
    std::array<Polygon, kVariants> colliders;
    Point marker{};
    Point priceTag{};
};

/// A design, drawn. It refers to the design and the kit.
struct Room {
    Room(const RoomDesign& design, const Kit& kit);

    /// The whole room in one variant, or before any purchase.
    Picture picture(std::optional<int> variant) const;

    const RoomDesign& design;
    /// From back to front.
    std::vector<Item> items;
    Picture portrait, house;
};

/// Draws one variant of an item, with its shadow.
Picture paintVariant(const ItemDesign& item, int variant, const RoomDesign& room, const Kit& kit);

}  // namespace quillo::roomtool
