/*
 * Shows pictures and clickable links inside a label. setText rewrites links as coloured text,
 * records their ranges, then matches pooled images to the quad tags. Each late update moves the
 * images onto their glyphs, and a click is tested against the link boxes; both rely on offsets
 * into the rewritten text.
 */
#include "core/widgets/image_text.h"

#include <re2/re2.h>

#include <algorithm>

#include "engine/resources/fields.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace quillo {

namespace {

// Each starts with the text that leads up to the tag. A size in percent has no meaning here, and is no picture.
const LazyRE2 kImagePattern = {R"((?s)(.*?)<quad name=([^<>]+?) size=(\d*\.?\d+) width=\d*\.?\d+%? />)"};
const LazyRE2 kHrefPattern = {R"((?s)(.*?)<a href=([^>\s]+)>(.*?)</a>)"};

}  // namespace

void ImageText::describe(engine::Fields& fields) {
    Label::describe(fields);
    fields.field("onHrefClick", onHrefClick);
}

void ImageText::onCreate() {
    engine::TextStyle rich = style();
    rich.richText = true;
    setStyle(rich);
    // Text set before this point is already rewritten; a second pass would find no links and clear
    // the recorded ones.
    if (!rewritten) setText(text());
}

void ImageText::setText(std::string text) {
    rewritten = true;
    source = text;
    // Must precede UpdateQuadImage, which reads the rewritten text back through text().
    Label::setText(GetOutputText(text));
    UpdateQuadImage();
}

std::string ImageText::GetOutputText(const std::string& outputText) {
    m_HrefInfos.clear();
    std::string output;
    re2::StringPiece rest(outputText);
    // Consume matches at the start of rest and moves it past the link, so each round goes on from
    // there.
    for (std::string before, target, caption; RE2::Consume(&rest, *kHrefPattern, &before, &target, &caption);) {
        output += before + "<color=blue>";
        // The half-open range covers the caption alone: "Hi <a href=x>Go</a>" gives 15 to 17,
        // after "Hi " and the 12 characters of the colour tag.
        m_HrefInfos.push_back({output.size(), output.size() + caption.size(), target});
        output += caption + "</color>";
    }
    return output.append(rest.data(), rest.size());
}

void ImageText::UpdateQuadImage() {
    std::erase_if(m_ImagesPool, [](const Picture& picture) { return !picture.image; });
    // Pictures that the template put below the label serve first.
    if (m_ImagesPool.empty()) {
        for (engine::Image* image : node().getAllInChildren<engine::Image>()) {
            if (image->enabled()) m_ImagesPool.push_back({.image = image});
        }
    }
    picturesInUse = 0;
    re2::StringPiece rest(text());
    re2::StringPiece before;
    std::string name;
    for (float size = 0; RE2::Consume(&rest, *kImagePattern, &before, &name, &size);) {
        Picture& picture = pictureAt(picturesInUse++);
        // This piece points into text() itself, so its end is where the tag starts.
        picture.offset = static_cast<std::size_t>(before.end() - text().data());
        // A sprite is loaded again only if the name changed or none is set.
        if (!picture.image->sprite() || picture.spriteName != name) {
            picture.spriteName = name;
            picture.image->setSprite(funLoadSprite ? funLoadSprite(name) : engine::resources().findSprite(name));
        }
        picture.image->node().setSize(Vec2(size));
    }
    for (std::size_t i = 0; i < m_ImagesPool.size(); ++i) {
        // Surplus pictures are hidden but stay pooled for a later text.
        if (m_ImagesPool[i].image) m_ImagesPool[i].image->setEnabled(i < picturesInUse);
    }
}

ImageText::Picture& ImageText::pictureAt(std::size_t index) {
    // Growing the vector can move its elements, so a returned reference holds only until the next
    // call.
    if (index >= m_ImagesPool.size()) m_ImagesPool.emplace_back();
    Picture& picture = m_ImagesPool[index];
    if (!picture.image) picture.image = &node().createChild("Picture").add<engine::Image>();
    return picture;
}

// The layout also changes with the node's size and the font, so the pictures follow it every frame.
void ImageText::onLateUpdate() {
    for (const Picture& picture : std::span(m_ImagesPool).first(picturesInUse)) {
        const auto& glyphs = layout().glyphs;
        const auto room = std::ranges::find(glyphs, picture.offset, &engine::PlacedGlyph::offset);
        if (!picture.image || room == glyphs.end()) continue;
        engine::Node& pictureNode = picture.image->node();
        // If the layout uses another font size than the style, pictures shrink or grow with it: 15
        // against 30 gives 0.5.
        pictureNode.setLocalScale(layout().fontSize / style().fontSize);
        pictureNode.setLocalPosition(room->box.min + pictureNode.size() * pictureNode.localScale() / 2.0f);
    }
}

std::vector<engine::Rect> ImageText::boxesOf(const HrefInfo& link) const {
    std::vector<engine::Rect> boxes;
    int line = -1;
    for (const engine::PlacedGlyph& glyph : layout().glyphs) {
        if (glyph.offset < link.startIndex || glyph.offset >= link.endIndex) continue;
        // The first glyph on each line opens a new box, so a wrapped link gets one box per line;
        // later glyphs only widen it.
        if (std::exchange(line, glyph.line) != glyph.line) boxes.push_back(glyph.box);
        boxes.back().max.x = std::max(boxes.back().max.x, glyph.box.max.x);
    }
    return boxes;
}

void ImageText::onPointerClick(const engine::Pointer& pointer) {
    const Vec2 point = node().toLocal(pointer.world);
    for (const HrefInfo& link : m_HrefInfos) {
        if (std::ranges::any_of(boxesOf(link), [point](const engine::Rect& box) { return box.contains(point); })) {
            // Leaving the loop here also matters, since new text would replace the links being
            // iterated.
            return onHrefClick(std::string(link.name));  // a copy, since a listener may change the text
        }
    }
}

}  // namespace quillo
