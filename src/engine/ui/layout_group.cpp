/*
 * Packs a node's active children into lines and places them from the top down. `arrange` refills
 * `slots_`, measures the lines, resizes the node if `fit_` asks for it, and only then sets
 * positions. `lineSize` reads `slots_`, so it is meaningful only once they are gathered.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/resources/fields.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

void LayoutElement::describe(Fields& fields) {
    fields.field("minWidth", minWidth);
    fields.field("minHeight", minHeight);
    fields.field("ignore", ignore);
}

void LayoutGroup::describe(Fields& fields) {
    fields.choice("direction", vertical_, {{"horizontal", false}, {"vertical", true}});
    fields.field("columns", columns_);
    fields.field("spacing", spacing_);
    fields.field("padding", padding_);
    fields.field("align", align_);
    fields.field("fit", fit_);
}

Vec2 LayoutGroup::lineSize(std::size_t first, std::size_t count) const {
    // Starting one gap below zero cancels the gap added before the first slot: widths 10 and 20
    // with spacing 5 give 35.
    Vec2 size(-spacing_.x, 0);
    for (const Slot& slot : std::span(slots_).subspan(first, std::min(count, slots_.size() - first))) {
        size = {size.x + spacing_.x + slot.size.x, std::max(size.y, slot.size.y)};
    }
    return size;
}

// Every direction is a grid: a row is one line, and a column has lines of one.
void LayoutGroup::arrange() {
    slots_.clear();
    for (int i = 0; i < node().childCount(); ++i) {
        Node& child = node().child(i);
        const auto* element = child.get<LayoutElement>();
        if (!child.activeSelf() || child.isBeingDestroyed() || (element && element->ignore)) continue;
        Slot& slot = slots_.emplace_back(Slot{&child, child.size()});
        // Replaces the width even when the child is wider: 50 on a child of 80 reserves 50.
        if (element && element->minWidth > 0) slot.size.x = element->minWidth;
        if (element && element->minHeight > 0) slot.size.y = element->minHeight;
    }
    if (slots_.empty()) return;

    // `columns_` overrides the direction. Five children in two columns make lines of 2, 2 and 1.
    const std::size_t perLine = columns_ > 0 ? static_cast<std::size_t>(columns_) : vertical_ ? 1 : slots_.size();
    Vec2 content(0, -spacing_.y);
    for (std::size_t first = 0; first < slots_.size(); first += perLine) {
        const Vec2 line = lineSize(first, perLine);
        content = {std::max(content.x, line.x), content.y + spacing_.y + line.y};
    }
    if (fit_) {
        // A row grows in width, a column or grid in height; the other side stays as it is.
        const int axis = vertical_ || columns_ > 0 ? 1 : 0;
        Vec2 size = node().size();
        size[axis] = content[axis] + 2 * padding_[axis];
        node().setSize(size);
    }

    // Read after the resize above, so that the children are placed in the new rectangle.
    const Rect room{node().rect().min + padding_, node().rect().max - padding_};
    // The upper edge of the content. In a room from 0 to 100, content 40 high and centred starts
    // at 70 and ends at 30.
    float top = room.min.y + (room.height() - content.y) * align_.y + content.y;
    for (std::size_t first = 0; first < slots_.size(); first += perLine) {
        const Vec2 line = lineSize(first, perLine);
        float left = room.min.x + (room.width() - line.x) * align_.x;
        for (std::size_t i = first; i < std::min(first + perLine, slots_.size()); ++i) {
            const auto [child, size] = slots_[i];
            const Vec2 center(left + size.x / 2, top - line.y + (line.y - size.y) * align_.y + size.y / 2);
            // A node's origin need not be the middle of its rectangle, so that offset is taken
            // off.
            child->setLocalPosition(center - child->rect().center());
            left += size.x + spacing_.x;
        }
        top -= line.y + spacing_.y;
    }
}

void updateLayouts() {
    const auto groups = stage().findAll<LayoutGroup>();
    // Backwards, because an outer group measures the size that an inner one with `fit_` may just
    // have set.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if ((*group)->isLive()) (*group)->arrange();
    }
}

}  // namespace quillo::engine
