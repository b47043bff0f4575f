#pragma once

#include <span>
#include <vector>

#include "bake/drawing.h"
#include "bake/files.h"

namespace quillo::bake {

/// The file whose definitions the sheets in its folder, and in those below, may use.
inline constexpr std::string_view kSharedDefinitions = "defs.svg";

/// Splits an SVG file into its sprites. `shared` holds the defs.svg files that it sees, nearest first.
std::vector<Drawing> readSheet(const Source& sheet, std::span<const Source* const> shared);

}  // namespace quillo::bake
