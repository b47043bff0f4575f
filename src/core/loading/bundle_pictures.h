#pragma once

#include "platform/bundle.h"

namespace quillo {

/// Throws std::runtime_error, naming the file, unless every atlas page of a bundle is a PNG picture of the size that
/// its atlas.json gives, holds all the sprites placed on it, and the pages together fit in memory. A room reads its
/// pages whole, so a small file that claims a huge picture would otherwise take gigabytes.
void checkBundlePictures(const platform::BundleFiles& files);

}  // namespace quillo
