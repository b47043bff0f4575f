#pragma once

#include <string>

namespace quillo::engine {

/// A new empty folder, removed with all in it when this is destroyed.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    /// Makes the folders on the way.
    void write(const std::string& file, const std::string& bytes) const;

private:
    std::string path_;
};

}  // namespace quillo::engine
