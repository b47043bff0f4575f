#pragma once

#include <vector>

#include "bake/files.h"

namespace quillo::bake {

struct ContactSheetOptions {
    std::vector<fs::path> inputs;  ///< SVG files, or folders to search for them.
    double scale = 1;              ///< Pixels for each unit.
    std::string background = "#6b6f94";
};

/// Draws every sprite of the inputs above its name, and returns a PNG file.
std::string drawContactSheet(const ContactSheetOptions& options);

}  // namespace quillo::bake
