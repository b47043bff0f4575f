/*
 * Decodes PNG files, trying the fast decoder for plain ones before libpng, and gives textures
 * their grey copies and background decoding. `decodeAhead` parks a future in the texture, and
 * `decodeAsync` hands it over or starts a new one.
 */
#include "engine/render/texture.h"

#include <png.h>

#include <algorithm>

#include "engine/render/plain_png.h"
#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

class GreyTexture final : public Texture {
public:
    explicit GreyTexture(const Texture& original) : original_(original) {}

    std::shared_ptr<const Pixmap> pixmap() const override {
        auto grey = std::make_shared<Pixmap>(*original_.pixmap());
        for (auto pixel = grey->bytes.begin(); pixel != grey->bytes.end(); pixel += Pixmap::kBytesPerPixel) {
            // The weights add up to 256, so white stays 255, and a red of 200 alone becomes 15400
            // >> 8 = 60. Grey never exceeds the largest channel, so premultiplied colours stay
            // within their alpha.
            std::fill_n(pixel, 3, static_cast<std::uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8));
        }
        return grey;
    }

private:
    // Stays valid because the original owns this texture, through `grey_`.
    const Texture& original_;
};

}  // namespace

std::shared_ptr<Pixmap> decodePng(const std::string& bytes, const std::string& file) {
    if (auto plain = decodePlainPng(bytes)) return plain;
    constexpr png_uint_32 kLargestSide = 8192;
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, &png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        std::max(image.width, image.height) > kLargestSide) {
        throw LoadError(file, "header", "not a PNG picture of a usable size");
    }
    image.format = PNG_FORMAT_RGBA;
    auto pixmap = std::make_shared<Pixmap>(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows, which is how Pixmap lays them out.
    if (!png_image_finish_read(&image, nullptr, pixmap->bytes.data(), 0, nullptr))
        throw LoadError(file, "", image.message);
    return pixmap;
}

void Texture::decodeAhead() {
    if (fromFile() && !ahead_.valid()) ahead_ = std::async(std::launch::async, &Texture::pixmap, this);
}

std::future<std::shared_ptr<const Pixmap>> Texture::decodeAsync() {
    // Moving the future out leaves `ahead_` invalid, so a later call decodes afresh.
    return ahead_.valid() ? std::move(ahead_) : std::async(std::launch::async, &Texture::pixmap, this);
}

Texture& Texture::grey() {
    if (!grey_) grey_ = std::make_unique<GreyTexture>(*this);
    return *grey_;
}

}  // namespace quillo::engine
