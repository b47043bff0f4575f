#pragma once

#include <array>

#include "rooms/colour.h"
#include "rooms/element.h"
#include "rooms/geometry.h"

namespace quillo::roomtool {

inline constexpr int kVariants = 3;

/// How a piece belongs to a room, in the order of drawing.
enum class Mount { Walls, Floor, Hung, Flat, Standing, Ceiling };

/// A piece of furniture or decor in its three designs.
struct Piece {
    /// Its id in the kit.
    std::string id;
    /// Its English name on the price tag.
    std::string title;
    /// What its item is called in a layout, unless the room says otherwise.
    std::string name;
    Mount mount = Mount::Standing;
    /// Width and depth of what it stands on.
    Point footprint{};
    /// A round piece is drawn about its middle; any other from its back towards the viewer.
    bool round = false;
    /// Height of the surface that takes other pieces; 0 without one.
    double top = 0;
    /// Its price beside that of an average piece.
    double cost = 1;
    /// The part that stands in its place until it is bought, if any.
    std::string before;
    std::array<Element, kVariants> designs;
};

/// All that rooms are made from: the SVG files of one folder.
class Kit {
public:
    explicit Kit(const std::filesystem::path& folder);

    /// These throw std::invalid_argument for an unknown name.
    const Piece& piece(std::string_view id) const;
    const Element& part(std::string_view id) const;

    const std::map<std::string, Piece, std::less<>>& pieces() const { return allPieces; }
    /// The colours that are the same in every room.
    const Palette& palette() const { return commonColours; }

private:
    void addDefinition(const Element& definition);
    void addPiece(const Element& symbol);

    std::map<std::string, Piece, std::less<>> allPieces;
    std::map<std::string, Element, std::less<>> parts;
    Palette commonColours;
};

}  // namespace quillo::roomtool
