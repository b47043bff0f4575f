#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/font.h"

namespace quillo::engine {

/// Keeps rendered glyphs in shared textures, so that text batches like sprites do.
class GlyphCache {
public:
    struct Glyph {
        /// None for a glyph with no ink.
        Texture* texture = nullptr;
        /// From the pen, in font sizes.
        Rect area;
        Rect uv;
    };

    GlyphCache();
    ~GlyphCache();

    /// The size to render at for text that is `screenSize` pixels high. There are few, so that zooming text finds its
    /// glyphs cached.
    static int pixelSizeFor(float screenSize);

    const Glyph& glyph(Typeface& face, char32_t character, int pixelSize, int stroke);
    /// Starts afresh if the cache has grown large. Call it between frames.
    void trim();
    /// Rises each time the cache starts afresh, which ends every glyph that it has given.
    std::uint64_t version() const { return version_; }

private:
    class Page;
    struct Key {
        const Typeface* face;
        char32_t character;
        int pixelSize;
        int stroke;
        auto operator<=>(const Key&) const = default;
    };

    Glyph store(const Typeface::Picture& picture, int pixelSize);

    std::vector<std::unique_ptr<Page>> pages_;
    std::map<Key, Glyph> glyphs_;
    std::uint64_t version_ = 0;
};

}  // namespace quillo::engine
