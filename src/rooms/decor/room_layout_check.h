#pragma once

#include "engine/resources/template.h"

namespace quillo {

/// Rooms are downloads, so a layout may hold furniture and scenery, but no shop, scene root or other part of the game.
/// Throws LoadError for one that does.
void checkRoomLayout(const engine::Template& layout);

}  // namespace quillo
