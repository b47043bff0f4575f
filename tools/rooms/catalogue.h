#pragma once

#include "rooms/room_files.h"

namespace quillo::roomtool {

/// The kit's folder, read and checked: pieces, prices and every room's design.
struct Catalogue {
    explicit Catalogue(const std::filesystem::path& folder);
    Catalogue(const Catalogue&) = delete;

    const RoomDesign& design(std::string_view name) const;
    /// Draws all rooms, side by side on the machine's cores.
    Files files() const;

    const Kit kit;
    const Economy economy;
    /// The main rooms in order, then the bonus rooms.
    std::vector<RoomDesign> designs;
};

}  // namespace quillo::roomtool
