/*
 * Turns PNG data into premultiplied pixels and back, and inspects, trims and joins such pictures.
 * All of it shares one `Bitmap` layout, so libpng decodes into the vector and encodes from it
 * without a copy in between. Writing goes through `writePng`, which keeps the libpng calls in
 * order and leaves header, rows and transformations to its callers.
 */
#include "bake/bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>

#include "bake/files.h"
#include "bake/png_write.h"

namespace quillo::bake {

static_assert(std::endian::native == std::endian::little, "pixels are handed to libpng as BGRA bytes");

Bitmap Bitmap::fromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) fail("bad PNG: {}", image.message);
    image.format = PNG_FORMAT_BGRA;
    // The header has given the size by now, so the vector is large enough before libpng decodes
    // into it.
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.bytes(), 0, nullptr)) fail("bad PNG: {}", image.message);
    return bitmap;
}

std::string writePng(int height, const std::function<void(png_structp, png_infop)>& describe,
                     const std::function<png_const_bytep(int)>& row,
                     const std::function<void(png_structp)>& transform) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &out, append, [](png_structp) {});
    // Header and compression settings must be in place before `png_write_info`; transformations
    // follow it, ahead of the first row.
    describe(png, info);
    png_write_info(png, info);
    if (transform) transform(png);
    for (int y = 0; y < height; ++y) png_write_row(png, row(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string Bitmap::toPng(PngPacking packing) const {
    const auto describe = [&](png_structp png, png_infop info) {
        if (packing == PngPacking::Quick) {
            // One cheap filter and light compression: quick to write, and quick for the game to read.
            png_set_filter(png, 0, PNG_FILTER_UP);
            png_set_compression_level(png, 2);
        } else {
            // zlib's strongest setting, and a filter chosen for each row among those that are cheap to undo: the two
            // that average neighbours shrink the file hardly more, yet slow down reading by a third.
            png_set_filter(png, 0, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
            png_set_compression_level(png, 9);
            png_set_compression_mem_level(png, 9);
        }
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    };
    return writePng(
        height, describe, [&](int y) { return reinterpret_cast<png_const_bytep>(&pixels[std::size_t(y) * width]); },
        [](png_structp png) { png_set_bgr(png); });
}

// Alpha is the top byte, so a single 0xfe102030 makes the answer false. A bitmap without pixels
// counts as opaque.
bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

PixelRect Bitmap::paintedArea() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0) continue;
            // Right and bottom are exclusive, hence + 2. One pixel at (5, 3) in a 10 x 10 picture
            // gives left 4, top 2, right 7, bottom 5, so {4, 2, 3, 3}.
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + 2);
            bottom = y + 2;
        }
    }
    // Any painted pixel makes `bottom` at least 2, so 0 means that nothing is painted.
    if (bottom == 0) return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, width) - left, std::min(bottom, height) - top};
}

Bitmap Bitmap::cropped(const PixelRect& area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) part.at(x, y) = at(area.x + x, area.y + y);
    }
    return part;
}

// The source must not be empty, and this bitmap needs room for the padding on all sides, since
// `at` checks no bounds. With a source 4 wide and padding 2, x runs from -2 to 5 and reads columns
// 0, 0, 0, 1, 2, 3, 3, 3.
void Bitmap::paste(const Bitmap& source, int left, int top, int padding) {
    for (int y = -padding; y < source.height + padding; ++y) {
        const int row = std::clamp(y, 0, source.height - 1);
        for (int x = -padding; x < source.width + padding; ++x) {
            at(left + x, top + y) = source.at(std::clamp(x, 0, source.width - 1), row);
        }
    }
}

}  // namespace quillo::bake
