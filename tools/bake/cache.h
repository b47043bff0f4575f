#pragma once

#include <functional>

#include "bake/files.h"

namespace quillo::bake {

/// Raise it when the same sources would bake to something else, so that older results are not reused.
inline constexpr int kBakerVersion = 8;

/// Keeps results under a digest of what they were made from. Several bakers may share the folder.
class Cache {
public:
    explicit Cache(fs::path folder) : folder(std::move(folder)) {}

    /// Calls `make` unless a sound result is stored for the same `inputs`.
    Files get(std::string_view inputs, const std::function<Files()>& make) const;

private:
    fs::path folder;
};

}  // namespace quillo::bake
