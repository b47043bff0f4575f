/*
 * Keeps bundle versions as files, with the hash as the file name. store() writes to a partial
 * file, renames it into place and then removes the other versions, so read() finds a version only
 * under its final name. Failures never reach the caller as file errors: read() returns nothing,
 * and the others log a warning.
 */
#include "platform/bundle_cache.h"

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "platform/bundle.h"

namespace quillo::platform {

namespace fs = std::filesystem;

std::optional<std::string> BundleCache::read(std::string_view name, std::string_view hash) const {
    if (!isSafeName(name) || !isSafeName(hash)) return std::nullopt;
    const fs::path path = fs::path(folder) / name / hash;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A missing file, a folder and an oversized file all count as not found, and the size is
    // tested before memory is set aside for it.
    if (error || size > kMaxBundleBytes) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void BundleCache::store(std::string_view name, std::string_view hash, std::string_view bytes) {
    if (!isSafeName(name) || !isSafeName(hash)) return;
    const fs::path versions = fs::path(folder) / name;
    // The dot in front keeps this name apart from the versions, since isSafeName() refuses such a
    // hash.
    const fs::path partial = versions / ".partial";
    try {
        fs::create_directories(versions);
        std::ofstream file;
        // Stream failures now throw std::ios_base::failure, which the handler below catches along
        // with file system errors, as both are std::system_error.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(partial, std::ios::binary);
        file.write(bytes.data(), std::ssize(bytes));
        // Closing flushes the last bytes, so a full disk shows up before the rename.
        file.close();
        fs::rename(partial, versions / hash);
        for (const auto& version : fs::directory_iterator(versions)) {
            if (version.path().filename() != hash) fs::remove_all(version);
        }
    } catch (const std::system_error& error) {
        engine::log::warning("[BundleCache] Cannot store {}: {}", versions.string(), error.what());
    }
}

void BundleCache::clear() {
    std::error_code error;
    // A folder that does not exist is no error.
    fs::remove_all(folder, error);
    if (error) engine::log::warning("[BundleCache] Cannot clear {}: {}", folder, error.message());
}

}  // namespace quillo::platform
