#pragma once

#include <functional>
#include <span>
#include <vector>

#include "bake/cache.h"

namespace quillo::bake {

/// The sources of all roots, by their path below their root.
using Sources = std::map<fs::path, Source>;

inline constexpr std::string_view kResourceFolder = "resources";
inline constexpr std::string_view kBundleFolder = "content/Pondavel";

/// One piece of baking: an atlas, a sound, a copy or a bundle.
struct Job {
    std::string name;
    std::string digest;  ///< Changes whenever the result would.
    fs::path folder;     ///< Where the result goes, below the output folder.
    std::function<Files()> make;
};

Sources readSources(std::span<const fs::path> roots);

/// The jobs refer to both arguments.
std::vector<Job> planJobs(const Sources& sources, const Cache& cache);

}  // namespace quillo::bake
