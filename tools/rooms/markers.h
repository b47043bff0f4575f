#pragma once

#include "rooms/room.h"

namespace quillo::roomtool {

/// Finds each item's marker, price tag and tap point, clear of the HUD and of one another. The items are given from
/// back to front. Throws a ContentError naming `file` when one cannot be reached.
void placeMarkers(std::vector<Item>& items, const std::string& file);

}  // namespace quillo::roomtool
