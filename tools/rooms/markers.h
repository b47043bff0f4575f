#pragma once

#include "rooms/hud.h"
#include "rooms/room.h"

namespace quillo::roomtool {

/// The sizes of a marker and of a price tag, on the canvas.
inline constexpr Point kMarkerSize{140, 140}, kTagSize{430, 236};

/// Finds each item's marker and price tag a place clear of the HUD. The items are given from back to front.
/// Throws a ContentError naming `file` unless each can be tapped whichever variants the others show.
void placeMarkers(std::vector<Item>& items, const std::string& file);

}  // namespace quillo::roomtool
