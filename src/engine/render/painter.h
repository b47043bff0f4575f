#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace quillo::engine {

class Graphic;
class Node;

/// Puts the stage's live graphics in drawing order. It keeps its buffers, so a usual frame allocates nothing.
class Painter {
public:
    /// A graphic with what it inherits.
    struct Item {
        Graphic* graphic;
        /// In world units.
        Rect clip;
        /// In world units; see Node::cut. Around all the parts of a cut of several.
        Rect cut;
        float opacity;
        int sortingOrder;
        int treeOrder;
        /// A cut of several rectangles is `cutParts` of them from `firstCutPart` on; of one, `cut` alone.
        int firstCutPart = 0;
        int cutParts = 1;
        /// Within a cached node; see Node::cached.
        bool cached = false;
    };

    /// Bottom first. Valid until the next call.
    const std::vector<Item>& order();
    /// The rectangles, in world units, that the item's shapes are trimmed to; they do not overlap.
    std::span<const Rect> cutOf(const Item& item) const;
    const DrawList& paint();

private:
    void visit(const Node& node, Item inherited);
    void cutBy(const Node& node, Item& item);

    std::vector<Item> items_;
    std::vector<Rect> cutParts_;
    bool needsSorting_ = false;
    DrawList list_;
};

}  // namespace quillo::engine
