#include <libimagequant.h>
#include <png.h>

#include <array>
#include <memory>

#include "bake/bitmap.h"
#include "bake/files.h"
#include "bake/png_write.h"

namespace quillo::bake {
namespace {

struct Quantiser {
    liq_attr* attributes = liq_attr_create();
    liq_image* image = nullptr;
    liq_result* result = nullptr;

    ~Quantiser() {
        if (result) liq_result_destroy(result);
        if (image) liq_image_destroy(image);
        liq_attr_destroy(attributes);
    }
};

/// The quantiser weighs colours as they are seen, so it takes them unpremultiplied, as R, G, B, A bytes.
std::vector<std::uint8_t> straight(const Bitmap& bitmap) {
    std::vector<std::uint8_t> bytes(bitmap.pixels.size() * 4);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const std::uint32_t pixel = bitmap.pixels[i];
        const std::uint32_t alpha = pixel >> 24;
        const auto channel = [&](int shift) -> std::uint8_t {
            const std::uint32_t value = pixel >> shift & 0xff;
            return alpha == 0 ? 0 : std::uint8_t(std::min<std::uint32_t>(255, (value * 255 + alpha / 2) / alpha));
        };
        bytes[4 * i] = channel(16);
        bytes[4 * i + 1] = channel(8);
        bytes[4 * i + 2] = channel(0);
        bytes[4 * i + 3] = std::uint8_t(alpha);
    }
    return bytes;
}

std::uint8_t premultiplied(unsigned value, unsigned alpha) {
    return std::uint8_t((value * alpha + 127) / 255);
}

}  // namespace

std::optional<std::string> Bitmap::toPalettePng(int leastQuality) const {
    const std::vector<std::uint8_t> input = straight(*this);
    Quantiser quantiser;
    liq_set_quality(quantiser.attributes, leastQuality, 100);
    // Slower settings take twice as long for a palette that hardly differs.
    liq_set_speed(quantiser.attributes, 6);
    quantiser.image = liq_image_create_rgba(quantiser.attributes, input.data(), width, height, 0);
    if (!quantiser.image) fail("a picture of {} x {} cannot be quantised", width, height);
    if (liq_image_quantize(quantiser.image, quantiser.attributes, &quantiser.result) != LIQ_OK) return std::nullopt;
    liq_set_dithering_level(quantiser.result, 1.0f);
    std::vector<std::uint8_t> indices(std::size_t(width) * height);
    if (liq_write_remapped_image(quantiser.result, quantiser.image, indices.data(), indices.size()) != LIQ_OK)
        fail("a picture of {} x {} cannot be quantised", width, height);
    // Dithering spreads the error, and can push a picture that passed below the mark.
    if (liq_get_remapping_quality(quantiser.result) < leastQuality) return std::nullopt;

    const liq_palette& palette = *liq_get_palette(quantiser.result);
    std::array<png_color, 256> colours{};
    std::array<png_byte, 256> alphas{};
    int translucent = 0;  // entries up to the last that is not opaque
    for (unsigned i = 0; i < palette.count; ++i) {
        const liq_color& entry = palette.entries[i];
        colours[i] = {premultiplied(entry.r, entry.a), premultiplied(entry.g, entry.a),
                      premultiplied(entry.b, entry.a)};
        alphas[i] = entry.a;
        if (entry.a != 0xff) translucent = int(i) + 1;
    }

    const auto describe = [&](png_structp png, png_infop info) {
        // Rows of indices hardly gain from filters; each would cost reading time.
        png_set_filter(png, 0, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_set_compression_mem_level(png, 9);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, colours.data(), int(palette.count));
        if (translucent > 0) png_set_tRNS(png, info, alphas.data(), translucent, nullptr);
    };
    return writePng(height, describe, [&](int y) { return &indices[std::size_t(y) * width]; });
}

}  // namespace quillo::bake
