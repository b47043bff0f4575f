#pragma once

#include <span>

#include "bake/cache.h"
#include "bake/drawing.h"

namespace quillo::bake {

/// Renders the drawings that the cache lacks, and packs them all into atlas.json and its pages.
Files bakeAtlas(std::span<const Drawing> drawings, const Cache& cache);

}  // namespace quillo::bake
