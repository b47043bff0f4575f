#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/ui/text_layout.h"

namespace quillo::engine {

/// Text in its node's rectangle. It wraps, and shrinks until it fits; a side of length 0 sets no limit.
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
    void setOutlineColor(Color color) { change(outlineColor_, color); }

    /// Where each character is, in the node's own units.
    const TextLayout& layout() const;

    void describe(Fields& fields) override;
    void draw(DrawList& list) const override;

private:
    std::string text_;
    std::string font_ = "Fonts/default";
    TextStyle style_;
    float outline_ = 0;
    Color outlineColor_ = kBlack;
    float weight_ = 0.022f;

    mutable TextLayout layout_;
    mutable Rect laidOutIn_;
    mutable bool stale_ = true;
};

}  // namespace quillo::engine
