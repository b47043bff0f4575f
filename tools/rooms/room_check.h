#pragma once

#include <set>

#include "rooms/room.h"

namespace quillo::roomtool {

/// The rules that a whole set of rooms keeps besides those of each design.
enum class RoomRule {
    /// No piece or shabby stand-in in two rooms.
    Pieces,
    /// No shell in two rooms.
    Shells,
    /// No item in a bottom corner, under the rooms or play button, in any state and at any shape of window.
    Corners,
    /// Markers and price tags a margin apart and clear of the HUD at any shape of window.
    Markers,
    /// The walls and the floor reach the edges of the widest window; no item reaches past the sides of the narrowest.
    Window,
    /// Every item name that a stored game may hold is still in its room.
    Names,
};

struct RoomProblem {
    RoomRule rule;
    std::string text;
};

/// Room name to the names of the items that players may have bought there.
using ShippedNames = std::map<std::string, std::set<std::string>>;

/// Reads "<room> <item name>" lines; '#' starts a comment line.
ShippedNames readShippedNames(const std::filesystem::path& file);

/// The lines of such a file for these rooms, in order.
std::string writeShippedNames(std::span<const Room> rooms);

/// Returns one problem for each fault, naming the room's file and its item, or the piece and its rooms; none when
/// all pass. Names are checked only for the rooms in `shipped`.
std::vector<RoomProblem> checkRooms(std::span<const Room> rooms, const ShippedNames& shipped = {});

}  // namespace quillo::roomtool
