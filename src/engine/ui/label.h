#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/glyph_cache.h"
#include "engine/render/graphic.h"
#include "engine/ui/text_layout.h"

namespace quillo::engine {

/// Text in its node's rectangle. It wraps, and shrinks until it fits, taking a second line sooner than shrinking below
/// `kReadableFontSize`; a side of length 0 sets no limit. The caption of
/// a button (the first label below it) takes the size of the smallest caption among its sibling buttons, so that a row
/// of buttons reads at one size.
///
/// Template fields: `text`, `font` (a resource path), `fontSize`, `align` ("left", "center", "right"), `verticalAlign`
/// ("top", "middle", "bottom"), `wrap`, `shrink`, `lineSpacing`, `outline` (its width), `outlineColor`, `weight` (a
/// stroke of the text's own colour, in font sizes) and `richText`.
class Label : public Graphic {
public:
    const std::string& text() const { return text_; }
    virtual void setText(std::string text);

    const std::string& font() const { return font_; }
    /// False, with no change, if there is no such font.
    bool setFont(const std::string& path);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// Where each character is, in the node's own units.
    const TextLayout& layout() const;
    /// The size at which the text fits by itself, before it is shared with sibling buttons.
    float fittedSize() const;

    void describe(Fields& fields) override;
    void draw(DrawList& list) const override;

private:
    std::string text_;
    std::string font_ = "Fonts/default";
    TextStyle style_;
    float outline_ = 0;
    Color outlineColor_ = kBlack;
    float weight_ = 0.022f;

    /// Lays the text out by itself, if anything has changed.
    void fit() const;
    /// The smallest fitted size among the captions of this button and its siblings; none if this is no caption.
    std::optional<float> sharedSize() const;
    /// Finds again, if the tree has changed, whether this is a caption and which captions its sibling buttons have.
    void findSiblingCaptions() const;

    /// The glyphs of the text drawn last, outline first, as the glyph cache gave them, and what they were found for:
    /// the layout, its version, the pixel size and the cache's version.
    mutable std::vector<const GlyphCache::Glyph*> inked_;
    mutable std::tuple<const TextLayout*, std::uint64_t, int, std::uint64_t> inkedFor_{};
    mutable std::uint64_t layoutVersion_ = 0;

    mutable TextLayout alone_;
    /// At the shared size, when that is smaller than the fitted one.
    mutable TextLayout shared_;
    mutable float sharedAt_ = 0;
    /// As the tree stood at `captionsFoundAt_`.
    mutable bool isCaption_ = false;
    mutable std::vector<const Label*> siblingCaptions_;
    mutable std::uint64_t captionsFoundAt_ = ~std::uint64_t{0};
    mutable Rect laidOutIn_;
    mutable bool stale_ = true;
};

}  // namespace quillo::engine
