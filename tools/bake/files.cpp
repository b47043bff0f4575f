/*
 * Wraps the file system, MD5 and libzip so that each failure throws with a message.
 */
#include "bake/files.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <fstream>
#include <memory>

namespace quillo::bake {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("{}: cannot be opened", path.string());
    std::string bytes(fs::file_size(path), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) fail("{}: cannot be read", path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the old file in one step. The thread id keeps simultaneous writers of the same path off each
    // other's draft.
    const auto draft = fmt::format("{}.{}.part", path.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows up in the check below, before the old
    // file is replaced.
    out.close();
    if (!out) fail("{}: cannot be written", path.string());
    fs::rename(draft, path);
}

std::string md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) fail("MD5 is unavailable");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string zip(const Files& files) {
    // A zip holds local time, so the date is fixed in local time.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100};
    const std::time_t modified = std::mktime(&date);

    const ScratchFolder scratch;
    const fs::path path = scratch / "bundle.zip";
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE, nullptr), zip_discard);
    if (!archive) fail("{}: cannot be written", path.string());
    for (const auto& [name, bytes] : files) {
        // libzip does not copy the bytes and reads them only in `zip_close`, so `files` must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const auto index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when adding succeeds.
            zip_source_free(source);
            fail("{}: {}", name, zip_strerror(archive.get()));
        }
        zip_file_set_mtime(archive.get(), index, modified, 0);
        // PNG data is already compressed, so deflating it again would gain next to nothing.
        zip_set_file_compression(archive.get(), index, name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive.get()) != 0) fail("{}: {}", path.string(), zip_strerror(archive.get()));
    // A successful `zip_close` has freed the archive, so the deleter must not run; after a failed
    // one it still must.
    std::ignore = archive.release();
    return readFile(path);
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "quillo-bake-XXXXXX";
    if (!mkdtemp(name.data())) fail("{}: cannot be made", name);
    path = name;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace quillo::bake
