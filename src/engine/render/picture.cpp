#include "engine/render/picture.h"

#include <SDL_image.h>

#include "engine/render/texture.h"

namespace quillo::engine {
namespace {

constexpr unsigned kLargestSide = 2048;

/// A sprite that owns its pixels.
struct Picture final : Texture {
    std::shared_ptr<const Pixmap> pixmap() const override { return pixels; }

    std::shared_ptr<Pixmap> pixels;
    Sprite sprite;
};

/// 0 past the end.
unsigned bigEndian(const std::string& bytes, std::size_t offset, std::size_t length) {
    unsigned number = 0;
    if (offset + length > bytes.size()) return 0;
    for (std::size_t i = 0; i < length; ++i) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

/// The longer side that the header claims, so that it is known before memory is taken; 0 for another kind of file.
unsigned claimedSide(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG")) return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // Segments are a marker and a length. The size is in the first frame segment: baseline, extended or progressive.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    }
    return 0;
}

}  // namespace

SpriteRef spriteFromImage(const std::string& bytes) {
    if (const unsigned side = claimedSide(bytes); side == 0 || side > kLargestSide) return nullptr;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), &SDL_FreeSurface);
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return nullptr;

    const auto picture = std::make_shared<Picture>();
    picture->pixels = std::make_shared<Pixmap>(surface->w, surface->h);
    // SDL takes only this format, whose alpha is the fourth byte too; the order of the colours does not matter.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture->pixels->bytes.data(), picture->pixels->pitch());
    const Vec2 size(surface->w, surface->h);
    picture->sprite = {.size = size, .origin = size * 0.5f, .texture = picture.get(), .uv = {{0, 1}, {1, 0}}};
    return SpriteRef(picture, &picture->sprite);
}

}  // namespace quillo::engine
