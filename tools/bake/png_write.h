#pragma once

#include <png.h>

#include <functional>
#include <string>

namespace quillo::bake {

/// A PNG of `height` rows, written into memory. `describe` sets the filters, the compression and the chunks before the
/// image; `transform` (if any) what is done to the rows as they are written; `row(y)` gives each row.
std::string writePng(int height, const std::function<void(png_structp, png_infop)>& describe,
                     const std::function<png_const_bytep(int)>& row,
                     const std::function<void(png_structp)>& transform = {});

}  // namespace quillo::bake
