#pragma once

#include <array>
#include <optional>
#include <string>

#include "bake/bitmap.h"

namespace quillo::bake {

/// One sprite before it is rendered: an SVG document that holds only what the sprite uses.
struct Drawing {
    std::string name;
    std::string place;  ///< "file:line", for errors.
    std::string svg;
    double left = 0, top = 0, width = 0, height = 0;  ///< The viewBox.
    double scale = 1;                                 ///< Pixels for each unit.
    std::optional<std::array<double, 4>> slice;

    /// Renders the whole box.
    Bitmap render(double pixelsPerUnit) const;
};

}  // namespace quillo::bake
