#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundle.h"

namespace quillo {

/// Which bundles there are, what each must hash to, and which others it needs. See docs/assets.md.
struct AssetBundleManifest {
    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
    };

    /// Reads it from the files of the manifest bundle; none if they lack it. Throws std::runtime_error when it is
    /// malformed or holds an unsafe name.
    static std::optional<AssetBundleManifest> read(const platform::BundleFiles& files);

    std::map<std::string, Entry> bundles;
};

/// The number on the first "ManifestFileVersion: N" line of a version file: 0 if it is no number, and none without
/// such a line.
std::optional<int> parseManifestVersion(std::string_view text);

}  // namespace quillo
