/*
 * Renders drawings to bitmaps, packs them onto as few large pages as the packer manages in turn,
 * and describes where each one lies in atlas.json. Rendering runs in parallel and goes through the
 * cache, while packing is sequential. A drawing's index ties everything together: it is the index
 * of its sprite and the id of its rectangle. What does not fit on one page is carried over to the
 * next.
 */
#include "bake/atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "bake/parallel.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace quillo::bake {
namespace {

using nlohmann::json;

constexpr int kMaxPageSize = 4096;
// Kept free on each side of a sprite, so a bitmap of 100 by 50 takes up 104 by 54 on the page.
constexpr int kPadding = 2;
constexpr int kPageWidthStep = 64;

struct Sprite {
    Bitmap bitmap;
    json entry;
};

/// A page's size and what lies on it; a rectangle's id is its sprite's index.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
};

Sprite render(const Drawing& drawing, const Cache& cache) {
    // The limit is 4092 pixels: at scale 2, a drawing 2046 wide just fits. bakeAtlas() relies on
    // this check, as a sprite that fits no page would keep its loop from ending.
    if (std::max(drawing.width, drawing.height) * drawing.scale > kMaxPageSize - 2 * kPadding) {
        fail("{}: \"{}\" is too large for a page of {} pixels; lower its data-scale", drawing.place, drawing.name,
             kMaxPageSize);
    }
    // The scale and the SVG text are the whole key, so whatever else affects the entry or the
    // image has to show in one of them.
    const Files files = cache.get(fmt::format("sprite {} {}", drawing.scale, drawing.svg), [&] {
        const Bitmap whole = drawing.render(drawing.scale);
        // A sliced drawing keeps its full area; others are cut down to what is painted.
        const PixelRect area = drawing.slice ? PixelRect{0, 0, whole.width, whole.height} : whole.paintedArea();
        // Converts rendered pixels back to the drawing's units: if 100 units were rendered as 200
        // pixels, pixel 50 becomes 25.
        const auto across = [&](int pixels) { return pixels * drawing.width / whole.width; };
        const auto down = [&](int pixels) { return pixels * drawing.height / whole.height; };
        json entry = {{"size", {drawing.width, drawing.height}},
                      {"trim", {across(area.x), down(area.y), across(area.width), down(area.height)}},
                      {"origin", {0 - drawing.left, 0 - drawing.top}},
                      {"opaque", whole.isOpaque()}};
        if (drawing.slice) entry["slice"] = *drawing.slice;
        return Files{{"entry", entry.dump()}, {"png", whole.cropped(area).toPng()}};
    });
    return {Bitmap::fromPng(files.at("png")), json::parse(files.at("entry"))};
}

// Takes the rectangles by value because the packer writes positions into them, and packTightly()
// tries the same list at many widths.
Page pack(std::vector<stbrp_rect> rects, int width) {
    stbrp_context context;
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kMaxPageSize, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    Page page;
    for (const stbrp_rect& rect : rects) {
        (rect.was_packed ? page.placed : page.leftOver).push_back(rect);
        if (!rect.was_packed) continue;
        // The page shrinks to the area in use, which may be smaller than the one offered.
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    return page;
}

/// The smallest page that holds everything, or else a full one.
Page packTightly(const std::vector<stbrp_rect>& rects) {
    Page best = pack(rects, kMaxPageSize);
    // If even the widest page cannot take everything, narrower ones need not be tried.
    if (!best.leftOver.empty()) return best;
    for (int width = kPageWidthStep; width < kMaxPageSize; width += kPageWidthStep) {
        Page page = pack(rects, width);
        // Compares areas among pages that hold everything: 1024 by 512 beats 4096 by 200. On a tie
        // the earlier page stays.
        if (page.leftOver.empty() && page.width * page.height < best.width * best.height) best = std::move(page);
    }
    return best;
}

void checkNames(std::span<const Drawing> drawings) {
    std::map<std::string, std::string> places;
    for (const Drawing& drawing : drawings) {
        // Names are the keys in atlas.json, where a second sprite would replace the first.
        const auto [first, isNew] = places.emplace(drawing.name, drawing.place);
        if (!isNew) fail("{}: the sprite \"{}\" is already defined at {}", drawing.place, drawing.name, first->second);
    }
}

}  // namespace

Files bakeAtlas(std::span<const Drawing> drawings, const Cache& cache) {
    checkNames(drawings);
    std::vector<Sprite> sprites(drawings.size());
    // Each call writes only its own element of the presized vector, so no lock is needed.
    parallelFor(drawings.size(), [&](std::size_t i) { sprites[i] = render(drawings[i], cache); });

    std::vector<stbrp_rect> waiting;
    for (int id = 0; const auto& [bitmap, entry] : sprites) {
        waiting.push_back({.id = id++, .w = bitmap.width + 2 * kPadding, .h = bitmap.height + 2 * kPadding});
    }

    Files files;
    json atlas;
    for (int number = 0; !waiting.empty(); ++number) {
        const Page page = packTightly(waiting);
        Bitmap pixels(page.width, page.height);
        for (const stbrp_rect& rect : page.placed) {
            auto& [bitmap, entry] = sprites[rect.id];
            pixels.paste(bitmap, rect.x + kPadding, rect.y + kPadding, kPadding);
            entry["page"] = number;
            // Describes the bitmap without its padding: a rectangle placed at x 104 is listed at
            // 106.
            entry["rect"] = {rect.x + kPadding, rect.y + kPadding, bitmap.width, bitmap.height};
            atlas["sprites"][drawings[rect.id].name] = entry;
        }
        const auto file = fmt::format("atlas-{}.png", number);
        files[file] = pixels.toPng();
        atlas["pages"].push_back({{"file", file}, {"size", {page.width, page.height}}});
        waiting = page.leftOver;
    }
    files["atlas.json"] = atlas.dump();
    return files;
}

}  // namespace quillo::bake
