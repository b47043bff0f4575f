#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace quillo::bake {

namespace fs = std::filesystem;

/// File contents by relative name.
using Files = std::map<std::string, std::string>;

/// A file that has been read. Errors name its path.
struct Source {
    fs::path path;
    std::string text;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string readFile(const fs::path& path);

/// Makes the folders on the way. Readers see the old file or the new one, never a part.
void writeFile(const fs::path& path, std::string_view bytes);

/// In hexadecimal.
std::string md5(std::string_view bytes);

/// The same files always give the same bytes.
std::string zip(const Files& files);

/// An empty folder that is removed with its owner.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path operator/(const fs::path& name) const { return path / name; }

private:
    fs::path path;
};

}  // namespace quillo::bake
