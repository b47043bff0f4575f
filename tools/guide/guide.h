#pragma once

#include <span>
#include <string>
#include <vector>

#include "board/element_data.h"
#include "board/element_kinds.h"
#include "engine/render/window.h"

namespace quillo::guide {

/// One caption, and the views side by side above it.
struct Entry {
    std::string caption;
    ElementType type;
    /// Each is reached by changes from the first.
    std::vector<int> charges{0};
    std::vector<int> colors{0};
    ElementSize size = ElementSize::One;
    ElementType holds = ElementType::NONE;
};

/// Lays out captioned boxes like the words of a text, on a page as tall as they need.
class PageLayout {
public:
    /// Every length is in the page's units.
    explicit PageLayout(float width) : width(width) {}

    /// Where the box's top left corner goes, from the page's top left corner, downwards.
    Vec2 place(Vec2 size);
    /// Down to the bottom margin below the last caption.
    float height() const;

    static constexpr Vec2 kMargin{50, 36};
    static constexpr float kGap = 20;
    static constexpr float kCaptionHeight = 56;

private:
    float width;
    Vec2 pen = kMargin;
    float lineHeight = 0;
};

/// The real view of every entry at every charge, and the icon of every goal, at playing size, in a picture as tall as
/// they need. The page is drawn through the game's canvas, one canvas-high band at a time.
engine::RgbPicture drawGuide(std::span<const Entry> entries);

void savePng(const engine::RgbPicture& picture, const std::string& file);

}  // namespace quillo::guide
