#pragma once

#include <vector>

#include "bake/files.h"

namespace quillo::bake {

struct BakeOptions {
    std::vector<fs::path> roots;
    fs::path out;  ///< Gets the folders `resources` and `content`, in which the baker removes whatever is not its own.
    fs::path cache;
};

struct BakeReport {
    std::vector<std::string> baked;  ///< What had changed.
    std::vector<std::string> errors;
};

/// Brings the output up to date. A broken source keeps its last good output and holds up nothing else.
BakeReport bakeAssets(const BakeOptions& options);

}  // namespace quillo::bake
