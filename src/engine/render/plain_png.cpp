#include "engine/render/plain_png.h"

#include <libdeflate.h>
#include <sys/mman.h>

#include <algorithm>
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
constexpr std::uint8_t kPaletteColour = 3;
constexpr std::uint8_t kRedGreenBlueAlpha = 6;
constexpr int kLargestSide = 8192;
constexpr int kBytesPerPixel = Pixmap::kBytesPerPixel;
constexpr std::size_t kLargestPalette = 256;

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

/// Undoes one row's filter, for pixels of `step` bytes. `row` may lie a little before `filtered` in the same buffer:
/// each byte is read before any byte at its place or after it is written.
template <int step>
bool unfilter(int filter, const std::uint8_t* filtered, const std::uint8_t* above, std::uint8_t* row, int length) {
    switch (filter) {
        case 0:
            std::memmove(row, filtered, length);
            return true;
        case 1:
            for (int i = 0; i < length; ++i) row[i] = filtered[i] + (i < step ? 0 : row[i - step]);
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
                const int left = i < step ? 0 : row[i - step];
                row[i] = static_cast<std::uint8_t>(filtered[i] + (left + above[i]) / 2);
            }
            return true;
        case 4:
            for (int i = 0; i < length; ++i) {
                const bool first = i < step;
                row[i] = filtered[i] + paeth(first ? 0 : row[i - step], above[i], first ? 0 : above[i - step]);
            }
            return true;
        default:
            return false;
    }
}

/// Unfilters the rows unpacked into `pixels`, each behind its filter byte, in place: row y ends up at y * length.
template <int step>
bool unfilterRows(std::uint8_t* pixels, int length, int height) {
    const std::size_t filteredLength = static_cast<std::size_t>(length) + 1;
    const std::vector<std::uint8_t> noRow(length);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* filtered = pixels + y * filteredLength;
        std::uint8_t* row = pixels + static_cast<std::size_t>(y) * length;
        if (!unfilter<step>(filtered[0], filtered + 1, y == 0 ? noRow.data() : row - length, row, length)) return false;
    }
    return true;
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
    std::uint8_t colourType = 0;
    std::string_view palette, alphas;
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
            colourType = static_cast<std::uint8_t>(body[9]);
            const std::array<char, 3> standard{0, 0, 0};  // compression, filtering, no interlace
            if (body[8] != static_cast<char>(kEightBits) || std::memcmp(body + 10, standard.data(), 3) != 0 ||
                (colourType != kRedGreenBlueAlpha && colourType != kPaletteColour)) {
                return nullptr;
            }
        } else if (type == "PLTE") {
            // A palette is read only where it gives the colours, once, before the pixels, and whole.
            if (colourType != kPaletteColour || !palette.empty() || !data.empty() || length == 0 || length % 3 != 0 ||
                length > 3 * kLargestPalette) {
                return nullptr;
            }
            palette = {body, length};
        } else if (type == "tRNS") {
            // Alpha for the first entries of the palette: the rest are opaque.
            if (palette.empty() || !alphas.empty() || !data.empty() || length == 0 || length > palette.size() / 3) {
                return nullptr;
            }
            alphas = {body, length};
        } else if (type == "IDAT") {
            if (colourType == kPaletteColour && palette.empty()) return nullptr;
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

    auto pixmap = std::make_shared<Pixmap>(0, 0);
    pixmap->width = width;
    pixmap->height = height;
    const Decompressor decompressor;
    if (colourType == kRedGreenBlueAlpha) {
        // The rows are unpacked into the picture's own bytes, each behind its filter byte, and then unfiltered in
        // place. The picture is made empty and sized once, uncleared: a second allocation would copy it.
        const int length = pixmap->pitch();
        pixmap->bytes.resize((static_cast<std::size_t>(length) + 1) * height);
        preferLargePages(pixmap->bytes.data(), pixmap->bytes.size());
        if (libdeflate_zlib_decompress(decompressor.handle, stream.data(), stream.size(), pixmap->bytes.data(),
                                       pixmap->bytes.size(), nullptr) != LIBDEFLATE_SUCCESS ||
            !unfilterRows<kBytesPerPixel>(pixmap->bytes.data(), length, height)) {
            return nullptr;
        }
        pixmap->bytes.resize(static_cast<std::size_t>(length) * height);
        return pixmap;
    }

    // A palette picture's rows are unpacked and unfiltered as indices, a quarter of the picture's size, and then
    // looked up into it.
    Pixmap::Bytes indices((static_cast<std::size_t>(width) + 1) * height);
    if (libdeflate_zlib_decompress(decompressor.handle, stream.data(), stream.size(), indices.data(), indices.size(),
                                   nullptr) != LIBDEFLATE_SUCCESS ||
        !unfilterRows<1>(indices.data(), width, height)) {
        return nullptr;
    }
    const std::size_t count = static_cast<std::size_t>(width) * height;
    std::uint8_t highest = 0;
    for (std::size_t i = 0; i < count; ++i) highest = std::max(highest, indices[i]);
    if (highest >= palette.size() / 3) return nullptr;  // an index past the palette: the general decoder judges it

    std::array<std::uint32_t, kLargestPalette> colours{};
    for (std::size_t i = 0; i < palette.size() / 3; ++i) {
        const std::array<char, kBytesPerPixel> colour{palette[3 * i], palette[3 * i + 1], palette[3 * i + 2],
                                                      i < alphas.size() ? alphas[i] : '\xff'};
        std::memcpy(&colours[i], colour.data(), kBytesPerPixel);
    }
    pixmap->bytes.resize(count * kBytesPerPixel);
    preferLargePages(pixmap->bytes.data(), pixmap->bytes.size());
    std::uint8_t* out = pixmap->bytes.data();
    for (std::size_t i = 0; i < count; ++i) std::memcpy(out + i * kBytesPerPixel, &colours[indices[i]], kBytesPerPixel);
    return pixmap;
}

}  // namespace quillo::engine
