/*
 * Places the characters of a text in a rectangle, choosing a font size and line breaks. The text
 * is measured once into items whose advances are in font sizes, so breakLines can be run again for
 * each size tried by dividing the room by that size. Each try overwrites the layout's size and the
 * list of lines, and the last one stands. Only then are glyphs placed, line by line from the top,
 * with y pointing up.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "engine/base/text.h"
#include "engine/render/font.h"

namespace quillo::engine {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowMiddle = 0.37f;

// Each try is 4% smaller than the one before: 56, 53.76, 51.6 and so on.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.4f;
// Has no typeface and is in neither list below, so a line may break beside a quad only after a
// space or next to a Chinese or Japanese character.
constexpr char32_t kQuadCharacter = 0xfffc;

/// A glyph before it has a place. Its advance is in font sizes.
struct Item {
    PlacedGlyph glyph;
    float advance = 0;
};

// Items from first up to but not including end. The width is in font sizes and leaves out trailing
// spaces.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
};

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ，。、！？：；）」』】》”…ー～っゃゅょッャュョァィゥェォ!?,.:;)";
    constexpr std::u32string_view kNeverLast = U"（「『【《“(";
    // In a run of spaces the break comes after the last one, so a wrapped line does not start with
    // a space.
    if (before == ' ') return after != ' ';
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return isChineseOrJapanese(before) || isChineseOrJapanese(after);
}

std::optional<Color> namedColor(std::string_view name) {
    static const std::map<std::string_view, Color> kNames{
        {"blue", {0, 0, 1}}, {"red", {1, 0, 0}}, {"green", {0, 0.5f, 0}}, {"white", kWhite}, {"black", kBlack}};
    const auto found = kNames.find(name);
    return found == kNames.end() ? parseColor(name) : found->second;
}

float numberAfter(std::string_view tag, std::string_view key, float fallback) {
    // from_chars leaves fallback as it is when no number can be read, so a missing key and a
    // malformed value give the same result.
    if (const auto at = tag.find(key); at != tag.npos)
        std::from_chars(tag.begin() + at + key.size(), tag.end(), fallback);
    return fallback;
}

std::vector<Item> measure(std::string_view text, Font& font, const TextStyle& style) {
    std::vector<Item> items;
    std::optional<Color> color;
    for (std::size_t offset = 0; offset < text.size();) {
        Item item{{.offset = offset, .color = color}};
        if (style.richText && text[offset] == '<') {
            // Without a closing '>' the find gives npos and the count wraps round, so the tag is
            // the rest of the text. It then fails the ends_with test and the '<' is laid out as a
            // plain character.
            const std::string_view tag = text.substr(offset, text.find('>', offset) + 1 - offset);
            const bool isQuad = tag.starts_with("<quad ");
            if (tag.ends_with('>') && (isQuad || tag.starts_with("<color=") || tag == "</color>")) {
                offset += tag.size();
                if (isQuad) {
                    item.glyph.character = kQuadCharacter;
                    // A quad of size 40 and width 2 in a style of size 56 advances 80 / 56, about
                    // 1.43 font sizes, and so shrinks along with the text.
                    item.advance =
                        numberAfter(tag, " size=", style.fontSize) * numberAfter(tag, " width=", 1) / style.fontSize;
                    items.push_back(item);
                } else {
                    const auto value = tag.find('=') + 1;
                    // One colour is kept, not a stack: a closing tag does not bring back the
                    // colour of an outer tag.
                    color = namedColor(tag.substr(value, tag.size() - value - 1));
                }
                continue;
            }
        }

        const char32_t character = item.glyph.character = nextCharacter(text, offset);
        if (character >= ' ') item.glyph.face = font.faceFor(character);
        if (Typeface* face = item.glyph.face) {
            item.advance = face->advance(character);
            if (!items.empty() && items.back().glyph.face == face) {
                // Kerning widens or narrows the previous item, and only within one typeface.
                // Colour tags add no item, so kerning carries across them.
                items.back().advance += face->kerning(items.back().glyph.character, character);
            }
        }
        items.push_back(item);
    }
    return items;
}

/// A word that is wider than `limit` sticks out, unless words may be cut.
std::vector<Line> breakLines(const std::vector<Item>& items, float limit, bool cutWords) {
    // There is at least one line, even for empty text, and a text that ends in a line break gets
    // an empty last line. The search for the widest line in layOutText needs this.
    std::vector<Line> lines;
    for (std::size_t first = 0;;) {
        Line line{first, first};
        std::optional<Line> atLastBreak;
        float pen = 0;
        for (; line.end < items.size() && items[line.end].glyph.character != '\n'; ++line.end) {
            const Item& item = items[line.end];
            if (line.end > first && mayBreakBetween(items[line.end - 1].glyph.character, item.glyph.character)) {
                atLastBreak = line;
            }
            pen += item.advance;
            // Spaces move the pen but neither count in the width nor cause a break.
            if (item.glyph.character == ' ') continue;
            // With a limit of 10 and advances of 1, "hello world" passes the limit at 'd' with the
            // pen at 11. The line goes back to the break before 'w', with end 6 and width 5. A cut
            // needs at least one item on the line, or the outer loop would not advance.
            if (pen > limit && (atLastBreak || (cutWords && line.end > first))) {
                line = atLastBreak.value_or(line);
                break;
            }
            line.width = pen;
        }
        lines.push_back(line);
        if (line.end == items.size()) return lines;
        first = line.end + (items[line.end].glyph.character == '\n' ? 1 : 0);
    }
}

}  // namespace

TextLayout layOutText(std::string_view text, Font& font, const TextStyle& style, const Rect& area) {
    constexpr float kNoLimit = std::numeric_limits<float>::infinity();
    // A rectangle without width or height sets no limit in that direction.
    const Vec2 room(area.width() > 0 ? area.width() : kNoLimit, area.height() > 0 ? area.height() : kNoLimit);
    const float lineStep = kLineHeight * style.lineSpacing;
    const std::vector<Item> items = measure(text, font, style);

    TextLayout layout;
    std::vector<Line> lines;
    const auto tryAt = [&](float fontSize, bool wrap, bool cutWords) {
        layout.fontSize = fontSize;
        lines = breakLines(items, wrap ? room.x / fontSize : kNoLimit, cutWords);
        // The first line counts one font size and each further one lineStep: three lines at normal
        // spacing are 3.5 font sizes high.
        layout.size =
            Vec2(std::ranges::max(lines, {}, &Line::width).width, 1 + lineStep * static_cast<float>(lines.size() - 1)) *
            fontSize;
        layout.fits = layout.size.x <= room.x && layout.size.y <= room.y;
        return layout.fits;
    };
    const float smallest = style.fontSize * kSmallestScale;
    const float readable = std::min(kReadableFontSize, style.fontSize);
    const auto fitsShrinking = [&](float from, float to, bool wrap) {
        for (float size = from; size > to; size *= kShrinkStep) {
            if (tryAt(size, wrap, false)) return true;
        }
        // The steps need not land on the lower bound, so it gets a try of its own.
        return tryAt(to, wrap, false);
    };
    if (!style.shrink) {
        tryAt(style.fontSize, style.wrap, true);
    } else if (!fitsShrinking(style.fontSize, readable, style.wrap) &&
               (style.wrap || !fitsShrinking(style.fontSize, readable, true))) {
        // Two lines, even in a rectangle that was drawn for one, read better than one line too small to read.
        tryAt(readable, true, false);
        if (lines.size() <= 2 && layout.size.x <= room.x) {
            layout.fits = true;
        } else if (!fitsShrinking(readable * kShrinkStep, smallest, style.wrap)) {
            // The last resort, and the one try for shrinking text in which words may be cut.
            tryAt(smallest, style.wrap, true);
        }
    }

    const float size = layout.fontSize;
    const float top = area.min.y + (area.height() - layout.size.y) * style.alignment.y + layout.size.y;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const Line& line = lines[number];
        // At size 40 and normal spacing with top at 100, the lines have their middles at 80 and
        // 30.
        const float middle = top - (0.5f + lineStep * static_cast<float>(number)) * size;
        float x = area.min.x + (area.width() - line.width * size) * style.alignment.x;
        // The line break at line.end gets no glyph, but trailing spaces do, beyond the width used
        // for alignment.
        for (std::size_t i = line.first; i < line.end; ++i) {
            PlacedGlyph& glyph = layout.glyphs.emplace_back(items[i].glyph);
            const float width = items[i].advance * size;
            glyph.line = static_cast<int>(number);
            glyph.pen = {x, middle - kBaselineBelowMiddle * size};
            glyph.box = Rect::around({x + width / 2, middle}, {width, kLineHeight * size});
            x += width;
        }
    }
    return layout;
}

}  // namespace quillo::engine
