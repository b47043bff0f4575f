/*
 * Walks the scene's nodes depth first and turns their live graphics into a draw list, bottom
 * first. `visit` hands a copy of the inherited state down the tree, and `cutBy` narrows its cut,
 * keeping cuts of several rectangles in one shared buffer that items refer to by index. `paint`
 * goes through the result of `order` and lets each item that can show draw itself once for each
 * rectangle of its cut. `order` empties both buffers first, so earlier items and spans no longer
 * hold.
 */
#include "engine/render/painter.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

const std::vector<Painter::Item>& Painter::order() {
    items_.clear();
    cutParts_.clear();
    needsSorting_ = false;
    const Rect view = camera().view();
    const Item top{nullptr, view, view, 1, 0, 0};
    visit(stage().root(), top);
    visit(stage().persistentRoot(), top);
    if (needsSorting_) {
        // The tree order breaks ties, which this sort would not keep by itself: graphics with
        // orders 0, 5, 0 come out as the first, the third, then the second.
        std::ranges::sort(items_, {}, [](const Item& item) { return std::pair(item.sortingOrder, item.treeOrder); });
    }
    return items_;
}

void Painter::visit(const Node& node, Item inherited) {
    inherited.opacity *= node.opacity_;
    if (node.hasCut()) cutBy(node, inherited);
    inherited.sortingOrder = node.sortingOrder_.value_or(inherited.sortingOrder);
    // A node with a sorting order of its own leaves its ancestors' cache, unless it is marked as
    // cached itself.
    inherited.cached = node.cached_ || (inherited.cached && !node.sortingOrder_);
    for (Graphic* graphic : node.graphics_) {
        if (!graphic->isLive()) continue;
        needsSorting_ |= !items_.empty() && inherited.sortingOrder < items_.back().sortingOrder;
        inherited.graphic = graphic;
        inherited.treeOrder = static_cast<int>(items_.size());
        items_.push_back(inherited);
        // Narrowed only after the push, and in this call's own copy: the graphic itself is not
        // clipped by its box, but the node's later graphics and its children are.
        if (graphic->clipsChildren()) {
            inherited.clip = inherited.clip.intersection(node.worldTransform().bounds(node.rect()));
        }
    }
    for (const auto& child : node.children_) {
        if (child->activeSelf_) visit(*child, inherited);
    }
}

// For a single part the span points into `item` itself, which must outlive it.
std::span<const Rect> Painter::cutOf(const Item& item) const {
    if (item.cutParts == 1) return {&item.cut, 1};
    return std::span(cutParts_).subspan(static_cast<std::size_t>(item.firstCutPart),
                                        static_cast<std::size_t>(item.cutParts));
}

// Each part of the node's cut is met with each part of the cut above it; parts that do not overlap still do not.
void Painter::cutBy(const Node& node, Item& item) {
    const std::size_t first = cutParts_.size();
    const std::size_t above = item.cutParts == 1 ? 0 : static_cast<std::size_t>(item.cutParts);
    // Gives a copy, not a reference, because adding parts below may move the buffer.
    const auto inheritedPart = [&](std::size_t i) {
        return above == 0 ? item.cut : cutParts_[static_cast<std::size_t>(item.firstCutPart) + i];
    };
    Rect around{Vec2(0), Vec2(0)};
    for (const Rect& part : node.cut_) {
        const Rect mine = node.parent_ ? node.parent_->worldTransform().bounds(part) : part;
        for (std::size_t i = 0; i < std::max<std::size_t>(above, 1); ++i) {
            const Rect shared = inheritedPart(i).intersection(mine);
            if (shared.empty()) continue;
            // The first part replaces the empty start value; joined with it, the bounds would
            // stretch to the world's origin.
            around = cutParts_.size() == first
                         ? shared
                         : Rect{glm::min(around.min, shared.min), glm::max(around.max, shared.max)};
            cutParts_.push_back(shared);
        }
    }
    const std::size_t count = cutParts_.size() - first;
    item.cut = around;
    item.firstCutPart = static_cast<int>(first);
    item.cutParts = static_cast<int>(count);
    // One part needs no list of its own; none leaves an empty rectangle, which shows nothing.
    if (count <= 1) {
        if (count == 1) item.cut = cutParts_.back();
        cutParts_.resize(first);
        item.cutParts = 1;
    }
}

const DrawList& Painter::paint() {
    const Affine worldToScreen = camera().worldToScreen();
    list_.reset(worldToScreen);
    Rect clip;
    const Rect view = camera().view();
    Rect cut = view;
    for (const Item& item : order()) {
        if (item.opacity <= 0 || item.clip.empty() || item.cut.empty() ||
            !item.graphic->node().worldTransform().invertible()) {
            continue;
        }
        if (std::exchange(clip, item.clip) != item.clip) list_.clip_ = worldToScreen.bounds(clip);
        list_.opacity_ = item.opacity;
        list_.cached_ = item.cached;
        for (const Rect& part : cutOf(item)) {
            // Converted only when it differs from the last rectangle drawn with. The view itself
            // counts as no cut.
            if (std::exchange(cut, part) != part) {
                list_.cut_ = part == view ? DrawList::kNoCut : worldToScreen.bounds(part);
            }
            item.graphic->draw(list_);
        }
    }
    detail::pictureChanged = false;
    return list_;
}

}  // namespace quillo::engine
