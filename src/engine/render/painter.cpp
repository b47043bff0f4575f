#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

const std::vector<Painter::Item>& Painter::order() {
    items_.clear();
    needsSorting_ = false;
    const Item top{nullptr, Camera::view(), Camera::view(), 1, 0, 0};
    visit(stage().root(), top);
    visit(stage().persistentRoot(), top);
    if (needsSorting_) {
        std::ranges::sort(items_, {}, [](const Item& item) { return std::pair(item.sortingOrder, item.treeOrder); });
    }
    return items_;
}

void Painter::visit(const Node& node, Item inherited) {
    inherited.opacity *= node.opacity_;
    if (node.cut_) {
        const Rect cut = node.parent_ ? node.parent_->worldTransform().bounds(*node.cut_) : *node.cut_;
        inherited.cut = inherited.cut.intersection(cut);
    }
    inherited.sortingOrder = node.sortingOrder_.value_or(inherited.sortingOrder);
    inherited.cached = node.cached_ || (inherited.cached && !node.sortingOrder_);
    for (Graphic* graphic : node.graphics_) {
        if (!graphic->isLive()) continue;
        needsSorting_ |= !items_.empty() && inherited.sortingOrder < items_.back().sortingOrder;
        inherited.graphic = graphic;
        inherited.treeOrder = static_cast<int>(items_.size());
        items_.push_back(inherited);
        if (graphic->clipsChildren()) {
            inherited.clip = inherited.clip.intersection(node.worldTransform().bounds(node.rect()));
        }
    }
    for (const auto& child : node.children_) {
        if (child->activeSelf_) visit(*child, inherited);
    }
}

const DrawList& Painter::paint() {
    const Affine worldToScreen = camera().worldToScreen();
    list_.reset(worldToScreen);
    Rect clip;
    Rect cut = Camera::view();
    for (const Item& item : order()) {
        if (item.opacity <= 0 || item.clip.empty() || item.cut.empty() ||
            !item.graphic->node().worldTransform().invertible()) {
            continue;
        }
        if (std::exchange(clip, item.clip) != item.clip) list_.clip_ = worldToScreen.bounds(clip);
        if (std::exchange(cut, item.cut) != item.cut) {
            list_.cut_ = item.cut == Camera::view() ? DrawList::kNoCut : worldToScreen.bounds(cut);
        }
        list_.opacity_ = item.opacity;
        list_.cached_ = item.cached;
        item.graphic->draw(list_);
    }
    detail::pictureChanged = false;
    return list_;
}

}  // namespace quillo::engine
