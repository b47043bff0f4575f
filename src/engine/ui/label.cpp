/*
 * Lays text out, gives the captions of neighbouring buttons one size, and draws the glyphs. `fit`
 * lays the text out by itself when it is stale or its rectangle has changed; `layout` adds a
 * second, smaller layout when a sibling's caption needs it; `draw` turns the chosen one into
 * quads. The results live in mutable members, so const calls refill them. Captions ask each other
 * only for `fittedSize`, never for `layout`, so they do not call each other in circles.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_cache.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace quillo::engine {

void Label::setText(std::string text) {
    // `|=` keeps an earlier mark that no layout has answered yet.
    stale_ |= change(text_, text);
}

bool Label::setFont(const std::string& path) {
    if (!Font::find(path)) return false;
    stale_ |= change(font_, path);
    return true;
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    stale_ = true;
    changed();
}

void Label::fit() const {
    const Rect area = node().rect();
    // Comparing the rectangle here notices a resized node without anyone having to report it.
    if (!stale_ && area == laidOutIn_) return;
    Font* font = Font::find(font_);
    if (!font) throw LoadError(font_ + ".json", "", "no such font");
    alone_ = layOutText(text_, *font, style_, area);
    // The layout is rewritten in place, so its address alone would not tell `draw` that the glyphs
    // are new.
    ++layoutVersion_;
    laidOutIn_ = area;
    stale_ = false;
    // Forces `layout` to redo the shared version too, even if the shared size comes out the same
    // as before.
    sharedAt_ = 0;
}

float Label::fittedSize() const {
    fit();
    return alone_.fontSize;
}

void Label::findSiblingCaptions() const {
    // The sibling pointers are trusted only for the tree version they were found in.
    if (captionsFoundAt_ == Node::treeVersion()) return;
    captionsFoundAt_ = Node::treeVersion();
    siblingCaptions_.clear();
    const auto isButton = [](const Node& node) { return node.get<Button>() || node.get<Toggle>(); };
    const Node* button = &node();
    while (button && !isButton(*button)) button = button->parent();
    // Only the first label below the button is its caption; a second one keeps its own size. A
    // button without a parent has no row to share with.
    isCaption_ = button && button->parent() && button->getInChildren<Label>() == this;
    if (!isCaption_) return;

    const Node& row = *button->parent();
    for (int i = 0; i < row.childCount(); ++i) {
        const Node& sibling = row.child(i);
        // Inactive and dying buttons must not hold the size of the visible ones down.
        if (&sibling == button || !sibling.activeSelf() || sibling.isBeingDestroyed() || !isButton(sibling)) continue;
        if (const Label* caption = sibling.getInChildren<Label>()) siblingCaptions_.push_back(caption);
    }
}

std::optional<float> Label::sharedSize() const {
    // Walking the row for every caption of every frame was most of a frame of the room list, whose cards are a row.
    findSiblingCaptions();
    if (!isCaption_) return std::nullopt;
    // Fitted sizes of 30, 24 and 28 in a row give 24 for each caption.
    float size = fittedSize();
    for (const Label* caption : siblingCaptions_) size = std::min(size, caption->fittedSize());
    return size;
}

const TextLayout& Label::layout() const {
    fit();
    const std::optional<float> shared = sharedSize();
    // The smallest caption, and any label that is no caption, uses its own layout and needs no
    // second one.
    if (!shared || *shared >= alone_.fontSize) return alone_;
    if (sharedAt_ != *shared) {
        TextStyle smaller = style_;
        smaller.fontSize = *shared;
        // Uses the rectangle stored by `fit`, which therefore has to run first.
        shared_ = layOutText(text_, *Font::find(font_), smaller, laidOutIn_);
        ++layoutVersion_;
        sharedAt_ = *shared;
    }
    return shared_;
}

void Label::describe(Fields& fields) {
    Graphic::describe(fields);
    fields.field("text", text_);
    if (const auto font = fields.take("font"); font && !setFont(font->as<std::string>())) font->fail("unknown font");
    if (const auto size = fields.take("fontSize")) {
        size->read(style_.fontSize);
        if (style_.fontSize < 1) size->fail("the size must be at least 1");
    }
    fields.choice("align", style_.alignment.x, {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}});
    fields.choice("verticalAlign", style_.alignment.y, {{"bottom", 0.0f}, {"middle", 0.5f}, {"top", 1.0f}});
    fields.field("wrap", style_.wrap);
    fields.field("shrink", style_.shrink);
    fields.field("lineSpacing", style_.lineSpacing);
    fields.field("richText", style_.richText);
    fields.field("outline", outline_);
    fields.field("outlineColor", outlineColor_);
    fields.field("weight", weight_);
}

void Label::draw(DrawList& list) const {
    const TextLayout& text = layout();
    const Affine& transform = node().worldTransform();
    const int pixelSize = GlyphCache::pixelSizeFor(text.fontSize * list.pixelsPerUnit(transform));
    GlyphCache& cache = perRun<GlyphCache>();
    const EdgeFade fade = EdgeFade::of(node());

    // Looking every glyph up in the cache again each frame was a third of drawing a screen of text.
    const auto inkedFor = std::tuple(&text, layoutVersion_, pixelSize, cache.version());
    if (inkedFor != inkedFor_) {
        inked_.clear();
        const auto find = [&](float outline) {
            for (const PlacedGlyph& placed : text.glyphs) {
                if (!placed.face) {
                    // A placeholder keeps `inked_` in step with the glyphs of the layout, which
                    // are walked side by side when drawing.
                    inked_.push_back(nullptr);
                    continue;
                }
                // The full weight would clog the close strokes of these scripts.
                constexpr float kDenseWeight = 0.6f;
                // The stroke is in font sizes. At 100 pixels a weight of 0.022 gives 2 pixels, and
                // 1 for dense scripts.
                const float stroke = outline + weight_ * (isChineseOrJapanese(placed.character) ? kDenseWeight : 1);
                const auto strokePixels = static_cast<int>(std::lround(stroke * static_cast<float>(pixelSize)));
                inked_.push_back(&cache.glyph(*placed.face, placed.character, pixelSize, strokePixels));
            }
        };
        // Turns the width into font sizes, so the outline shrinks with the text: 2 at size 40 is
        // 0.05.
        if (outline_ > 0) find(outline_ / style_.fontSize);
        find(0);
        inkedFor_ = inkedFor;
    }

    // The iterator runs on from the outline pass into the fill pass, so both must be drawn in the
    // order they were found.
    auto inked = inked_.begin();
    const auto drawGlyphs = [&](const auto& colorOf) {
        for (const PlacedGlyph& placed : text.glyphs) {
            const GlyphCache::Glyph* glyph = *inked++;
            if (!glyph || !glyph->texture) continue;
            // Glyph boxes are in font sizes and are scaled by the size the layout settled on, not
            // by the style's.
            const Rect area{placed.pen + glyph->area.min * text.fontSize, placed.pen + glyph->area.max * text.fontSize};
            fade.quad(list, glyph->texture, transform, area, glyph->uv, colorOf(placed));
        }
    };
    if (outline_ > 0)
        drawGlyphs([&](const PlacedGlyph&) { return outlineColor_.withAlpha(outlineColor_.a * alpha()); });
    // A glyph's own colour replaces the label's, but its opacity always comes from the label.
    drawGlyphs([&](const PlacedGlyph& placed) { return placed.color.value_or(color()).withAlpha(alpha()); });
}

}  // namespace quillo::engine
