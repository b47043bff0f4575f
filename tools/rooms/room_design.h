#pragma once

#include <glm/mat4x4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

#include "rooms/painter.h"

namespace quillo::roomtool {

/// A piece of the kit, placed in a room.
struct ItemDesign {
    std::string name;
    const Piece* piece = nullptr;
    /// From the piece's centimetres to the room's.
    glm::dmat4 frame{1};
    /// The item that it stands on, or that must be bought first for another reason.
    std::string needs;
    /// The part shown until it is bought; may be null.
    const Element* before = nullptr;
    /// Which of the room's three colours its first variant leads with.
    int lead = 0;
    /// Items are drawn by layer, and within it from the back of the room.
    Mount layer = Mount::Standing;
    double nearness = 0;
    /// Where its marker must be, on the canvas; otherwise a place is found.
    std::optional<Point> marker;
    int purchaseOrder = 0;
    bool star = false;
};

/// What a file in the kit's rooms/ folder says about a room.
struct RoomDesign {
    /// "1" to "34", or "br1" to "br3".
    std::string name;
    std::string file;
    /// The definition's subject, description, houseType and location.
    std::map<std::string, std::string> texts;
    std::map<std::string, int> reward;
    Palette palette;
    /// The shell, the view, the house and the client's looks.
    Painter::Slots slots;
    /// In buying order, the star item last.
    std::vector<ItemDesign> items;

    /// Reads a design and checks it against the rules that the game relies on.
    static RoomDesign read(const std::filesystem::path& file, const Kit& kit);

    bool isBonus() const { return name.starts_with("br"); }
    int number() const { return std::stoi(name.substr(isBonus() ? 2 : 0)); }
    /// The variant that the room list shows. It changes from room to room, so that neighbours look different.
    int showcase() const { return (number() - 1) % kVariants; }
    const ItemDesign* find(std::string_view itemName) const;
};

/// Hands a JSON file to `use`, and names the file in whatever goes wrong.
void readJson(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& use);

}  // namespace quillo::roomtool
