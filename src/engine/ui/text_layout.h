#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quillo::engine {

class Font;
class Typeface;

struct TextStyle {
    float fontSize = 56;
    /// Where the text sits in its rectangle: (0, 0) is the bottom left.
    Vec2 alignment{0.5f};
    float lineSpacing = 1;
    bool wrap = true;
    bool shrink = true;
    /// Reads `<color=blue>` or `<color=#rrggbb>` up to `</color>`, and leaves room for `<quad ... size=S width=W />`.
    bool richText = false;
};

/// A character, or a quad tag, that has been given its place.
struct PlacedGlyph {
    /// Where it starts in the text, in bytes.
    std::size_t offset = 0;
    char32_t character = 0;
    /// None for what is not drawn.
    Typeface* face = nullptr;
    int line = 0;
    /// The start of its baseline.
    Vec2 pen{0};
    /// As wide as its advance and as high as its line.
    Rect box;
    std::optional<Color> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// After shrinking.
    float fontSize = 0;
    Vec2 size{0};
    /// False if the text spills out of its rectangle even so. A second line that a low rectangle has no room for, taken
    /// so as not to shrink below the readable size, counts as fitting.
    bool fits = true;
};

/// Text shrinks to fit its rectangle down to this size, in canvas units, and then wraps onto a second line, even in
/// a rectangle with room for one, before it shrinks further. A canvas unit is half a pixel at 1280x720, so the size
/// is 15 pixels to the em there, at which a Chinese character is about 14 pixels high.
inline constexpr float kReadableFontSize = 30;

constexpr bool isChineseOrJapanese(char32_t c) {
    return (c >= 0x3000 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

/// Breaks lines at spaces, and between Chinese or Japanese characters. Shrinks the text to fit, if its style allows,
/// as `kReadableFontSize` says.
TextLayout layOutText(std::string_view text, Font& font, const TextStyle& style, const Rect& area);

}  // namespace quillo::engine
