/*
 * Lays out rendered sprites in rows on one coloured sheet, each with its name below. Inputs are
 * first resolved to SVG files and read as drawings, then rendered in parallel, since the layout
 * needs their final pixel sizes. Only when all cells are placed is the sheet's size known, checked
 * and allocated.
 */
#include "bake/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <list>
#include <set>

#include "bake/parallel.h"
#include "bake/sheet.h"

namespace quillo::bake {
namespace {

constexpr int kRowWidth = 1600;
constexpr int kMaxSize = 32767;  // Cairo's limit.
constexpr int kGap = 12;
constexpr int kLabelHeight = 18;
constexpr int kFontSize = 13;
constexpr int kLetterWidth = 8;

std::vector<Drawing> readDrawings(const std::vector<fs::path>& inputs) {
    // The set drops a path that is found twice and fixes the order of the sprites.
    std::set<fs::path> files;
    for (const fs::path& input : inputs) {
        if (!fs::is_directory(input)) {
            files.insert(input);
            continue;
        }
        for (const fs::path& path : fs::recursive_directory_iterator(input)) {
            if (path.extension() == ".svg" && path.filename() != kSharedDefinitions) files.insert(path);
        }
    }

    std::vector<Drawing> drawings;
    for (const fs::path& file : files) {
        // A list keeps its elements in place as it grows, so the pointers in `shared` stay valid.
        std::list<Source> owned;
        std::vector<const Source*> shared;
        const auto share = [&](const fs::path& folder) {
            const fs::path path = folder / kSharedDefinitions;
            if (fs::exists(path)) shared.push_back(&owned.emplace_back(Source{path, readFile(path)}));
        };
        // Climbs from the file's own folder to the root: for /a/b/c.svg it tries /a/b, /a and /,
        // so the nearest definitions come first.
        for (fs::path folder = fs::absolute(file); folder.has_relative_path();) share(folder = folder.parent_path());
        share("assets");  // For generated sheets, which lie elsewhere.
        std::ranges::move(readSheet({file, readFile(file)}, shared), std::back_inserter(drawings));
    }
    if (drawings.empty()) fail("no pictures found");
    return drawings;
}

// Takes three or six hex digits, with or without "#", and makes the colour opaque: "#abc" becomes
// "aabbcc" and then 0xffaabbcc.
std::uint32_t parseColor(const std::string& text) {
    std::string hex = text.substr(text.starts_with('#') ? 1 : 0);
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos)
        fail("\"{}\" is not a colour", text);
    return 0xff000000 | std::stoul(hex, nullptr, 16);
}

// The surface draws on the bitmap's own memory, so the bitmap must outlive it and must not be
// resized meanwhile.
cairo_surface_t* surfaceOf(Bitmap& bitmap) {
    return cairo_image_surface_create_for_data(bitmap.bytes(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                               bitmap.width * 4);
}

}  // namespace

std::string drawContactSheet(const ContactSheetOptions& options) {
    const std::uint32_t background = parseColor(options.background);
    const std::vector<Drawing> drawings = readDrawings(options.inputs);
    std::vector<Bitmap> bitmaps(drawings.size());
    parallelFor(drawings.size(), [&](std::size_t i) { bitmaps[i] = drawings[i].render(options.scale); });

    std::vector<PixelRect> cells;
    int x = kGap, y = kGap, width = 0, height = 0;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const int cellWidth = std::max(bitmaps[i].width, kLetterWidth * static_cast<int>(drawings[i].name.size()));
        // The first test keeps a cell wider than the row from leaving an empty row before it.
        // `height` is already the lowest cell's bottom plus label and gap: a first row of pictures
        // 100 high gives 12 + 100 + 18 + 12 = 142, where the next row starts.
        if (x > kGap && x + cellWidth > kRowWidth) x = kGap, y = height;
        cells.push_back({x, y, cellWidth, bitmaps[i].height});
        x += cellWidth + kGap;
        width = std::max(width, x);
        height = std::max(height, y + bitmaps[i].height + kLabelHeight + kGap);
    }
    if (std::max(width, height) > kMaxSize) fail("the sheet would be {} x {} pixels; lower --scale", width, height);

    Bitmap sheet(width, height);
    std::ranges::fill(sheet.pixels, background);
    // Green alone stands in for brightness; the default background has 0x6f there, so its labels
    // are white.
    const double ink = (background >> 8 & 0xff) > 0x90 ? 0 : 1;  // Black on a light ground, white on a dark one.
    cairo_surface_t* target = surfaceOf(sheet);
    cairo_t* cairo = cairo_create(target);
    cairo_set_font_size(cairo, kFontSize);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        cairo_surface_t* sprite = surfaceOf(bitmaps[i]);
        cairo_set_source_surface(cairo, sprite, cells[i].x, cells[i].y);
        cairo_paint(cairo);
        cairo_surface_destroy(sprite);
        cairo_set_source_rgb(cairo, ink, ink, ink);
        // Cairo takes this point as the text's baseline, so descenders reach into the gap below.
        cairo_move_to(cairo, cells[i].x, cells[i].y + cells[i].height + kLabelHeight);
        cairo_show_text(cairo, drawings[i].name.c_str());
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(target);
    return sheet.toPng();
}

}  // namespace quillo::bake
