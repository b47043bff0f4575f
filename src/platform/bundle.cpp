/*
 * Checks and unpacks zip archives held in memory. unpackBundle() opens the bytes, tests an entry's
 * name, type and declared size, and only then has readEntry() unpack it. A failed test throws, so
 * the caller gets the whole set of files or none.
 */
#include "platform/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/base/text.h"

namespace quillo::platform {
namespace {

constexpr std::size_t kLongestName = 100;
constexpr zip_int64_t kMostFiles = 1000;
constexpr std::size_t kMaxUnpackedBytes = 2 * kMaxBundleBytes;

struct Close {
    // Discarding closes the archive without writing anything back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::unique_ptr<zip_t, Close> openArchive(std::string_view bytes) {
    // The 0 leaves the buffer with the caller: libzip reads from it without a copy, so the bytes
    // must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        // An archive takes over its source only when opening succeeds, so a failure has to free it
        // here.
        zip_source_free(source);
        throw std::runtime_error("it is not a zip file");
    }
    return std::unique_ptr<zip_t, Close>(archive);
}

std::string readEntry(zip_t* archive, const zip_stat_t& entry) {
    // Asking for more than there should be reaches the end, where the checksum is tested.
    std::string bytes(entry.size + 1, '\0');
    const std::unique_ptr<zip_file_t, Close> file(zip_fopen_index(archive, entry.index, 0));
    char beyond = 0;
    // An entry of 10 bytes gets a buffer of 11: the first read must return 10 and the second 0. A
    // longer, shorter or corrupt entry fails one of the two.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw std::runtime_error(fmt::format("{} is damaged", entry.name));
    }
    bytes.pop_back();
    return bytes;
}

}  // namespace

bool isSafeName(std::string_view name) {
    const auto isSafe = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    // Refusing a dot in front rules out "." and ".." as well as hidden files, while "a.b" passes.
    return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), isSafe);
}

BundleFiles unpackBundle(std::string_view zip) {
    const auto archive = openArchive(zip);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > kMostFiles) throw std::runtime_error("it holds too many files");

    BundleFiles files;
    std::size_t room = kMaxUnpackedBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) throw std::runtime_error("its index is damaged");
        const std::string_view name = entry.name;
        if (!std::ranges::all_of(engine::split(name, '/'), isSafeName)) {
            throw std::runtime_error("it holds a file with an unsafe name");
        }
        if (!name.ends_with(".json") && !name.ends_with(".png")) {
            throw std::runtime_error(fmt::format("{} is neither JSON nor a picture", name));
        }
        // Comparing before subtracting keeps the unsigned room from wrapping. The declared size
        // can be counted because readEntry() throws when the real one differs.
        if (entry.size > room) throw std::runtime_error("it unpacks to too much");
        room -= entry.size;
        // If a name occurs twice, the first entry stays and the later one is dropped, though it
        // still uses up room.
        files.emplace(name, readEntry(archive.get(), entry));
    }
    return files;
}

}  // namespace quillo::platform
