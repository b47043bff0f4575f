/*
 * Makes a uniquely named folder under the system's temporary directory and writes files into it.
 */
#include "engine/base/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quillo::engine {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "quillo-XXXXXX") {
    // mkdtemp replaces the X's inside path_ itself, so path() gives the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make the folder " + path_);
}

TempFolder::~TempFolder() {
    // Takes file system errors that would otherwise be thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& file, const std::string& bytes) const {
    const auto path = std::filesystem::path(path_) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace quillo::engine
