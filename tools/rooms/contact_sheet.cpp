/*
 * Collects pictures as SVG texts, one for each grid cell, and paints them into a single PNG with
 * librsvg and cairo. The overloads for rooms and pieces prepare a picture and choose an area, then
 * hand both to the first overload, which fits that area to a cell. Cells fill the rows from the
 * left in the order they were added, so the order of calls is the layout.
 */
#include "rooms/contact_sheet.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

#include "rooms/content_error.h"
#include "rooms/hud.h"
#include "rooms/room_files.h"

namespace quillo::roomtool {
namespace {

// Lies between cells only; the sheet has no outer border.
constexpr double kGap = 4;

void mark(Picture& picture, const Item& item, std::optional<int> variant) {
    constexpr double kMarkerRadius = 50;
    // Colliders are kept by variant, so a shabby room shows none; an index out of range throws.
    if (variant) picture.addPath({&item.colliders.at(*variant), 1}, R"(fill="none" stroke="#f0f" stroke-width="3")");
    // The second run has just two points and shows as the line from the marker to its price tag.
    const std::vector<Polygon> signs{ellipse(item.marker, Point(kMarkerRadius)), {item.marker, item.priceTag}};
    picture.addPath(signs, R"(fill="#fff" fill-opacity=".6" stroke="#06f" stroke-width="6")");
}

}  // namespace

void ContactSheet::add(const Picture& picture, const Box& area) {
    cells.push_back(svgFile(fmt::format(R"(width="{}" height="{}")", cellSize.x, cellSize.y), picture.definitionsText(),
                            fitted(picture.body, area, {{0, 0}, cellSize})));
}

void ContactSheet::add(const Room& room, std::optional<int> variant, bool marked, double windowWidth) {
    Picture picture = room.picture(variant);
    if (marked) {
        for (const Item& item : room.items) mark(picture, item, variant);
        std::vector<Polygon> hud;
        for (const HudPart& part : kHudParts) hud.push_back(roundedRectangle(part.in(windowWidth), 0));
        picture.addPath(hud, R"(fill="#000" fill-opacity=".3" stroke="#fff" stroke-width="4")");
    }
    add(picture, windowOf(windowWidth));
}

void ContactSheet::add(const Piece& piece, const RoomDesign& room, const Kit& kit) {
    // In room centimetres: a hung piece sits 130 up on the back wall, others stand on the floor 60
    // in front of it.
    const glm::dvec3 spot = piece.mount == Mount::Hung ? glm::dvec3(-60, 130, 0) : glm::dvec3(-60, 0, 60);
    const ItemDesign item{.piece = &piece, .frame = glm::translate(glm::dmat4(1), spot)};
    for (int variant = 0; variant < kVariants; ++variant) {
        const Picture picture = paintVariant(item, variant, room, kit);
        // Relies on the order of the Mount values: those up to Floor are framed by all they paint,
        // later ones by their solids with some space around.
        const Box box =
            piece.mount <= Mount::Floor ? picture.bounds : Box::around(picture.solids).within(kCanvas).grown(16);
        // The larger ratio makes the whole box fit. A box of 800 by 300 in a cell of 400 by 300
        // gives 2, hence an area of 800 by 600 in the shape of the cell.
        const double scale = std::max(box.size().x / cellSize.x, box.size().y / cellSize.y);
        add(picture, Box::around(box.centre(), cellSize * scale));
    }
}

void ContactSheet::savePng(const std::filesystem::path& file) const {
    const Point step = cellSize + kGap;
    // Rounds up: 7 cells in 3 columns take 3 rows.
    const int count = int(cells.size()), rows = (count + columns - 1) / columns;
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::min(count, columns) * step.x - kGap),
                                   int(rows * step.y - kGap)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(context.get(), 0.93, 0.9, 0.85);
    cairo_paint(context.get());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const RsvgRectangle cell{i % columns * step.x, row * step.y, cellSize.x, cellSize.y};
        const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(cells[i].data()), cells[i].size(), nullptr),
            g_object_unref);
        // Cairo can only narrow a clip, so without the save and restore the second cell would be
        // clipped to nothing.
        cairo_save(context.get());
        cairo_rectangle(context.get(), cell.x, cell.y, cell.width, cell.height);
        cairo_clip(context.get());
        if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &cell, nullptr)) {
            throw ContentError(file.string(), fmt::format("picture {} cannot be drawn", i + 1));
        }
        cairo_restore(context.get());
    }
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw ContentError(file.string(), "cannot be written");
}

}  // namespace quillo::roomtool
