/*
 * Renders each glyph once per face, size and stroke, and packs its ink into large shared pages.
 * `glyph` looks the key up and, if it is new, passes the rendered picture to `store`, which places
 * it on the last page or starts another. Glyphs point into the pages, so `trim` discards both
 * together and raises the version, after which no glyph given earlier may be used.
 */
#include "engine/render/glyph_cache.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quillo::engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;
constexpr std::size_t kMaxPages = 4;

struct Box {
    int x, y, width, height;
};

// The right and bottom edges are exclusive. A picture with no ink gives a width of zero or less,
// which `store` checks for.
Box inkOf(const Typeface::Picture& picture) {
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.alpha[y * picture.width + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

/// Filled in shelves from the top. Its rows are cleared as shelves reach them, and only those are uploaded: the rows
/// below stay untouched, and cost no memory here nor in the driver.
class GlyphCache::Page final : public Texture {
public:
    Page() {
        pixmap_->width = pixmap_->height = kPageSize;
        pixmap_->bytes.resize(static_cast<std::size_t>(kPageSize) * kPageSize * Pixmap::kBytesPerPixel);
    }

    std::shared_ptr<const Pixmap> pixmap() const override { return pixmap_; }
    int rowsInUse() const override { return clearedRows_; }

    /// Where the ink went, with its clear margin; none if the page is full.
    std::optional<Box> add(const Typeface::Picture& picture, const Box& ink) {
        const int width = ink.width + 2 * kPadding;
        const int height = ink.height + 2 * kPadding;
        // The shelf is full, so the next starts below its tallest glyph: at x 1000, a glyph 30
        // wide would end at 1030, past 1024.
        if (x_ + width > kPageSize) {
            x_ = 0;
            shelfTop_ = shelfBottom_;
        }
        if (shelfTop_ + height > kPageSize) return std::nullopt;

        const Box place{std::exchange(x_, x_ + width), shelfTop_, width, height};
        // A taller glyph can extend the current shelf, so only rows not cleared before are
        // cleared. Clearing again would wipe its neighbours.
        if (const int bottom = shelfTop_ + height; bottom > clearedRows_) {
            std::fill(pixmap_->at(0, clearedRows_), pixmap_->at(0, bottom), 0);
            clearedRows_ = bottom;
        }
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                // Coverage in every channel makes premultiplied white, which the vertex colour
                // then tints.
                std::fill_n(pixmap_->at(place.x + kPadding + x, place.y + kPadding + y), Pixmap::kBytesPerPixel,
                            picture.alpha[(ink.y + y) * picture.width + ink.x + x]);
            }
        }
        shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height);
        // Equal marks mean that no change is pending. Otherwise the first row stays, since shelves
        // only move down and it is already the topmost.
        if (firstChangedRow == changedRowEnd) firstChangedRow = shelfTop_;
        changedRowEnd = shelfBottom_;
        return place;
    }

private:
    std::shared_ptr<Pixmap> pixmap_ = std::make_shared<Pixmap>(0, 0);
    int clearedRows_ = 0;
    int x_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() = default;

int GlyphCache::pixelSizeFor(float screenSize) {
    // Somewhat larger than on screen, which keeps glyphs sharp between pixels and allows thin strokes.
    constexpr float kOversampling = 1.4f;
    constexpr std::array kSizes{34, 48, 68, 96, 136, 192, 272};
    // Text 40 pixels high asks for 56 and gets 68. Past about 194 pixels the largest size is used
    // and stretched.
    const auto enough =
        std::ranges::find_if(kSizes, [&](int size) { return static_cast<float>(size) >= screenSize * kOversampling; });
    return enough == kSizes.end() ? kSizes.back() : *enough;
}

const GlyphCache::Glyph& GlyphCache::glyph(Typeface& face, char32_t character, int pixelSize, int stroke) {
    // Clamped before the lookup, so strokes that end up equal share one entry.
    stroke = std::clamp(stroke, 0, pixelSize / 2);
    // The returned reference survives later insertions, as map entries do not move, but not
    // `trim`.
    const auto [entry, isNew] = glyphs_.try_emplace({&face, character, pixelSize, stroke});
    if (isNew) entry->second = store(face.render(character, pixelSize, stroke), pixelSize);
    return entry->second;
}

void GlyphCache::trim() {
    if (pages_.size() <= kMaxPages) return;
    ++version_;
    glyphs_.clear();
    pages_.clear();
}

GlyphCache::Glyph GlyphCache::store(const Typeface::Picture& picture, int pixelSize) {
    const Box ink = inkOf(picture);
    // A glyph too large for an empty page is stored as blank. This also guarantees that the loop
    // below ends, because what passes fits on a new page.
    if (ink.width <= 0 || std::max(ink.width, ink.height) + 2 * kPadding > kPageSize) return {};
    std::optional<Box> place = pages_.empty() ? std::nullopt : pages_.back()->add(picture, ink);
    while (!place) place = pages_.emplace_back(std::make_unique<Page>())->add(picture, ink);

    const Vec2 size(place->width, place->height);
    // Picture rows run down while the glyph's area runs up from the pen. With the pen at row 50
    // and ink in rows 10 to 50, the bottom is at -1, which is the padding.
    const Vec2 bottomLeft(ink.x - kPadding - picture.penX, picture.penY - (ink.y + ink.height + kPadding));
    const auto em = static_cast<float>(pixelSize);
    // The lower edge comes first, to match the upward area.
    const Rect uv{Vec2(place->x, place->y + place->height) / float{kPageSize},
                  Vec2(place->x + place->width, place->y) / float{kPageSize}};
    return {pages_.back().get(), {bottomLeft / em, (bottomLeft + size) / em}, uv};
}

}  // namespace quillo::engine
