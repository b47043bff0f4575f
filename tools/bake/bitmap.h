#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillo::bake {

/// How hard a PNG is squeezed. Both are lossless.
enum class PngPacking {
    Quick,  ///< for what is baked again and again while the game is being made
    Small,  ///< for what players download: many times slower to write, but a third smaller and as quick to read
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels as cairo keeps them: 0xAARRGGBB with premultiplied alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

    static Bitmap fromPng(std::string_view png);
    /// The colours stay premultiplied.
    std::string toPng(PngPacking packing = PngPacking::Quick) const;
    /// At most 256 colours, dithered, packed as `PngPacking::Small`; nothing when so few would not pass for the
    /// picture, which takes `leastQuality` from 0 to 100 (about 90 and up cannot be told apart from it when drawn).
    std::optional<std::string> toPalettePng(int leastQuality) const;

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(pixels.data()); }

    bool isOpaque() const;
    /// What is painted, with one clear pixel around it to keep the edge smooth. Never empty.
    PixelRect paintedArea() const;
    Bitmap cropped(const PixelRect& area) const;
    /// Copies `source` to (left, top) and repeats its edge `padding` times outwards.
    void paste(const Bitmap& source, int left, int top, int padding);
};

}  // namespace quillo::bake
