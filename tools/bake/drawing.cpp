/*
 * Renders a sprite's SVG text through librsvg and Cairo straight into a bitmap's memory.
 */
#include "bake/drawing.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "bake/files.h"

namespace quillo::bake {

Bitmap Drawing::render(double pixelsPerUnit) const {
    // At least one pixel each way, so 0.3 units at scale 1 round to 0 and still give 1.
    const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit))); };
    Bitmap bitmap(pixels(width), pixels(height));

    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle) {
        cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.bytes(), CAIRO_FORMAT_ARGB32,
                                                                       bitmap.width, bitmap.height, bitmap.width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Parsing and rendering report into the same `error`. It is checked only here because `fail`
    // throws, and the Cairo and librsvg objects must be released first.
    if (error) fail("{}: \"{}\" cannot be drawn: {}", place, name, error->message);
    return bitmap;
}

}  // namespace quillo::bake
