#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillo::platform {

/// Downloaded bundles on disk, one version of each, as `<name>/<hash>`. Unsafe names and hashes are never found and
/// never stored.
class BundleCache {
public:
    explicit BundleCache(std::string folder) : folder(std::move(folder)) {}

    std::optional<std::string> read(std::string_view name, std::string_view hash) const;

    /// Stores a version, whole or not at all, and then deletes the bundle's other versions. A failure is logged.
    void store(std::string_view name, std::string_view hash, std::string_view bytes);

    void clear();

private:
    std::string folder;
};

/// The running platform's bundle cache.
BundleCache& bundleCache();

}  // namespace quillo::platform
