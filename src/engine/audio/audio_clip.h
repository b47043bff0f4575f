#pragma once

#include <memory>
#include <string>

namespace quillo::engine {

/// A sound among the game's resources. Only its length is read until a device plays it.
struct AudioClip {
    /// None if there is no such sound. Throws LoadError for a broken one. `path` has no extension.
    static std::shared_ptr<const AudioClip> find(const std::string& path);

    std::string path;
    float duration = 0;
    /// Music is decoded while it plays, and only one piece plays at a time.
    bool isMusic = false;

    std::string file() const { return path + (isMusic ? ".ogg" : ".wav"); }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace quillo::engine
