#include "engine/render/plain_png.h"

#include <libdeflate.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace quillo::engine {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kHeaderBytes = 13;
constexpr std::uint8_t kEightBits = 8;
constexpr std::uint8_t kRedGreenBlueAlpha = 6;
constexpr int kLargestSide = 8192;
constexpr int kBytesPerPixel = Pixmap::kBytesPerPixel;

std::uint32_t bigEndian(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

std::uint8_t paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left);
    const int toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes one row's filter. `row` may lie a little before `filtered` in the same buffer: each byte is read before any
/// byte at its place or after it is written.
bool unfilter(int filter, const std::uint8_t* filtered, const std::uint8_t* above, std::uint8_t* row, int length) {
    switch (filter) {
        case 0:
            std::memmove(row, filtered, length);
            return true;
        case 1:
            for (int i = 0; i < length; ++i) row[i] = filtered[i] + (i < kBytesPerPixel ? 0 : row[i - kBytesPerPixel]);
            return true;
        case 2: {
            // The filter that the baker uses. A block at a time, through a copy, lets the compiler use vector
            // instructions, which it may not on bytes that overlap.
            constexpr int kBlock = 16;
            int i = 0;
            for (; i + kBlock <= length; i += kBlock) {
                std::array<std::uint8_t, kBlock> sum, up;
                std::memcpy(sum.data(), filtered + i, kBlock);
                std::memcpy(up.data(), above + i, kBlock);
                for (int k = 0; k < kBlock; ++k) sum[k] += up[k];
                std::memcpy(row + i, sum.data(), kBlock);
            }
            for (; i < length; ++i) row[i] = filtered[i] + above[i];
            return true;
        }
        case 3:
            for (int i = 0; i < length; ++i) {
                const int left = i < kBytesPerPixel ? 0 : row[i - kBytesPerPixel];
                row[i] = static_cast<std::uint8_t>(filtered[i] + (left + above[i]) / 2);
            }
            return true;
        case 4:
            for (int i = 0; i < length; ++i) {
                const bool first = i < kBytesPerPixel;
                row[i] = filtered[i] +
                         paeth(first ? 0 : row[i - kBytesPerPixel], above[i], first ? 0 : above[i - kBytesPerPixel]);
            }
            return true;
        default:
            return false;
    }
}

/// Asks the system to back the block with large pages, before anything touches it. A picture is megabytes, and each
/// small page of it costs a fault.
void preferLargePages(void* start, std::size_t length) {
    constexpr std::uintptr_t kLargePage = 2 << 20;
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + length) & ~(kLargePage - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

struct Decompressor {
    Decompressor() : handle(libdeflate_alloc_decompressor()) {}
    Decompressor(const Decompressor&) = delete;
    ~Decompressor() { libdeflate_free_decompressor(handle); }
    libdeflate_decompressor* handle;
};

}  // namespace

std::shared_ptr<Pixmap> decodePlainPng(const std::string& bytes) {
    if (!bytes.starts_with(kSignature)) return nullptr;
    int width = 0, height = 0;
    std::vector<std::string_view> data;
    bool ended = false;
    for (std::size_t at = kSignature.size(); !ended;) {
        if (bytes.size() - at < 12) return nullptr;
        const std::size_t length = bigEndian(&bytes[at]);
        const std::string_view type(&bytes[at + 4], 4);
        if (length > bytes.size() - at - 12) return nullptr;
        const char* body = &bytes[at + 8];
        if (type == "IHDR") {
            if (length != kHeaderBytes || width != 0) return nullptr;
            width = static_cast<int>(std::min<std::uint32_t>(bigEndian(body), kLargestSide + 1));
            height = static_cast<int>(std::min<std::uint32_t>(bigEndian(body + 4), kLargestSide + 1));
            const std::array<char, 5> kinds{static_cast<char>(kEightBits), static_cast<char>(kRedGreenBlueAlpha), 0, 0,
                                            0};
            if (std::memcmp(body + 8, kinds.data(), kinds.size()) != 0) return nullptr;
        } else if (type == "IDAT") {
            data.emplace_back(body, length);
        } else if (type == "IEND") {
            ended = true;
        } else {
            return nullptr;  // the general decoder knows what any other chunk means
        }
        if (width == 0) return nullptr;
        at += length + 12;
    }
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || data.empty()) return nullptr;

    std::string joined;
    std::string_view stream = data.front();
    if (data.size() > 1) {
        for (const auto part : data) joined += part;
        stream = joined;
    }

    // The rows are unpacked into the picture's own bytes, each behind its filter byte, and then unfiltered in place.
    // The picture is made empty and sized once, uncleared: a second allocation would copy it.
    auto pixmap = std::make_shared<Pixmap>(0, 0);
    pixmap->width = width;
    pixmap->height = height;
    const int length = pixmap->pitch();
    const std::size_t filteredLength = static_cast<std::size_t>(length) + 1;
    pixmap->bytes.resize(filteredLength * height);
    preferLargePages(pixmap->bytes.data(), pixmap->bytes.size());
    const Decompressor decompressor;
    if (libdeflate_zlib_decompress(decompressor.handle, stream.data(), stream.size(), pixmap->bytes.data(),
                                   pixmap->bytes.size(), nullptr) != LIBDEFLATE_SUCCESS) {
        return nullptr;
    }
    const std::vector<std::uint8_t> noRow(length);
    std::uint8_t* pixels = pixmap->bytes.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* filtered = pixels + y * filteredLength;
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * length;
        if (!unfilter(filtered[0], filtered + 1, y == 0 ? noRow.data() : row - length, row, length)) return nullptr;
    }
    pixmap->bytes.resize(static_cast<std::size_t>(length) * height);
    return pixmap;
}

}  // namespace quillo::engine
