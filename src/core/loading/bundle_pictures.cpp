/*
 * Checks a bundle's atlases before their pages are decoded, using the JSON text and the first
 * bytes of each PNG. For each atlas, readPage matches the stated page sizes with the picture
 * headers, then checkSprites tests the sprites against those pages. One pixel total runs across
 * all atlases and is compared with the limit at the end.
 */
#include "core/loading/bundle_pictures.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"

namespace quillo {
namespace {

constexpr std::string_view kAtlasFile = "atlas.json";
/// The asset baker packs no larger page.
constexpr std::int64_t kLargestPageSide = 4096;
/// All pages of a bundle, decoded at four bytes a pixel: 256 MiB. The largest set that the build packs holds a third.
constexpr std::int64_t kMostPixels = std::int64_t{64} << 20;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
/// The signature, the header chunk's length and type, then its width and height.
constexpr std::size_t kTypeAt = 12;
// Eight bytes of signature, four of length and four of type put the width at 16 and the height at
// 20, so the header read ends at 24.
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeaderEnd = 24;

// Wide enough for four-byte header values, which are read before any limit applies to them.
struct PixelSize {
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool operator==(const PixelSize&) const = default;
};

std::int64_t bigEndian(std::string_view bytes) {
    std::int64_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher bits. Bytes 00 00
    // 04 00 give 4 * 256 = 1024.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The size in a PNG file's header, read without decoding it.
std::optional<PixelSize> pngSize(std::string_view png) {
    // The length is tested first, so the substr calls stay within the data.
    if (png.size() < kHeaderEnd || !png.starts_with(kPngSignature) || png.substr(kTypeAt, 4) != "IHDR")
        return std::nullopt;
    return PixelSize{bigEndian(png.substr(kWidthAt, 4)), bigEndian(png.substr(kWidthAt + 4, 4))};
}

/// A count of pixels, which no page exceeds on either side.
std::int64_t whole(const engine::Json& number, const std::string& atlas) {
    // Read as a double so that a fraction is seen and refused instead of cut off: 12.0 passes,
    // 12.5 does not. The range test comes before the cast to an integer.
    const double value = number.get<double>();
    if (value < 0 || value > static_cast<double>(kLargestPageSide) || value != std::floor(value)) {
        throw std::runtime_error(
            fmt::format("{} gives {}, which is no count of pixels on a page", atlas, number.dump()));
    }
    return static_cast<std::int64_t>(value);
}

PixelSize readPage(const engine::Json& page, const platform::BundleFiles& files, const std::string& folder,
                   const std::string& atlas) {
    const std::string file = folder + page.at("file").get<std::string>();
    const PixelSize given{whole(page.at("size").at(0), atlas), whole(page.at("size").at(1), atlas)};
    // Zero passes whole(), since a sprite may start at 0, so an empty page is refused here.
    if (given.width == 0 || given.height == 0) {
        throw std::runtime_error(
            fmt::format("{} gives {} a size of {}x{} pixels", atlas, file, given.width, given.height));
    }
    const auto picture = files.find(file);
    if (picture == files.end()) throw std::runtime_error(fmt::format("{}, a page of {}, is missing", file, atlas));
    const auto actual = pngSize(picture->second);
    if (!actual) throw std::runtime_error(fmt::format("{} is not a PNG picture", file));
    // The stated size is already limited to 4096 a side, so equality limits the real picture too.
    if (*actual != given) {
        throw std::runtime_error(fmt::format("{} is {}x{} pixels, but {} gives {}x{}", file, actual->width,
                                             actual->height, atlas, given.width, given.height));
    }
    return given;
}

void checkSprites(const engine::Json& sprites, const std::vector<PixelSize>& pages, const std::string& atlas) {
    for (const auto& [name, sprite] : sprites.items()) {
        const auto page = sprite.at("page").get<std::size_t>();
        const auto& rect = sprite.at("rect");
        // The page index is tested before it is used. The rect holds x, y, width and height: on a
        // page 4096 wide, x 3996 with width 100 just fits, and x 4000 ends at 4100 and is refused.
        if (page >= pages.size() || whole(rect.at(0), atlas) + whole(rect.at(2), atlas) > pages[page].width ||
            whole(rect.at(1), atlas) + whole(rect.at(3), atlas) > pages[page].height) {
            throw std::runtime_error(fmt::format("{} places the sprite {} outside its page", atlas, name));
        }
    }
}

}  // namespace

void checkBundlePictures(const platform::BundleFiles& files) {
    std::int64_t pixels = 0;
    for (const auto& [atlas, text] : files) {
        // The slash makes the whole file name match, so "myatlas.json" is not taken for an atlas.
        if (atlas != kAtlasFile && !atlas.ends_with(fmt::format("/{}", kAtlasFile))) continue;
        // Page files are named relative to their atlas: "rooms/atlas.json" gives "rooms/", and an
        // atlas at the root gives an empty prefix.
        const std::string folder = atlas.substr(0, atlas.size() - kAtlasFile.size());
        try {
            const engine::Json json = engine::Json::parse(text);
            std::vector<PixelSize> pages;
            for (const auto& page : json.at("pages")) {
                pages.push_back(readPage(page, files, folder, atlas));
                pixels += pages.back().width * pages.back().height;
            }
            checkSprites(json.value("sprites", engine::Json::object()), pages, atlas);
        } catch (const engine::Json::exception& error) {
            // Catches JSON errors from the helpers as well; their own std::runtime_error messages
            // pass through unchanged.
            throw std::runtime_error(fmt::format("{} is malformed: {}", atlas, error.what()));
        }
    }
    // Four full pages of 4096x4096 make exactly 64 << 20 pixels and pass; anything beyond that is
    // refused.
    if (pixels > kMostPixels) {
        throw std::runtime_error(
            fmt::format("its pictures hold {} million pixels, more than {}", pixels >> 20, kMostPixels >> 20));
    }
}

}  // namespace quillo
