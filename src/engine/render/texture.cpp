#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

class GreyTexture final : public Texture {
public:
    explicit GreyTexture(const Texture& original) : original_(original) {}

    std::shared_ptr<const Pixmap> pixmap() const override {
        auto grey = std::make_shared<Pixmap>(*original_.pixmap());
        for (auto pixel = grey->bytes.begin(); pixel != grey->bytes.end(); pixel += Pixmap::kBytesPerPixel) {
            std::fill_n(pixel, 3, static_cast<std::uint8_t>((pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8));
        }
        return grey;
    }

private:
    const Texture& original_;
};

/// Reads the size from the header, before any memory is taken for it.
bool hasSensibleSize(const std::string& png) {
    constexpr std::size_t kWidthOffset = 16;
    constexpr std::size_t kHeightOffset = 20;
    constexpr Uint32 kLargestSide = 8192;
    const auto numberAt = [&](std::size_t offset) {
        Uint32 number = 0;
        SDL_memcpy(&number, png.data() + offset, sizeof number);
        return SDL_SwapBE32(number);
    };
    return png.size() >= kHeightOffset + sizeof(Uint32) && numberAt(kWidthOffset) <= kLargestSide &&
           numberAt(kHeightOffset) <= kLargestSide;
}

}  // namespace

std::shared_ptr<Pixmap> decodePng(const std::string& bytes, const std::string& file) {
    if (!hasSensibleSize(bytes)) throw LoadError(file, "header", "not a PNG picture of a usable size");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadPNG_RW(stream), &SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw LoadError(file, "", SDL_GetError());

    auto pixmap = std::make_shared<Pixmap>(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, pixmap->bytes.data(), pixmap->pitch());
    return pixmap;
}

Texture& Texture::grey() {
    if (!grey_) grey_ = std::make_unique<GreyTexture>(*this);
    return *grey_;
}

}  // namespace quillo::engine
