#pragma once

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
        /// In world units; see Node::cut.
        Rect cut;
        float opacity;
        int sortingOrder;
        int treeOrder;
        /// Within a cached node; see Node::cached.
        bool cached = false;
    };

    /// Bottom first. Valid until the next call.
    const std::vector<Item>& order();
    const DrawList& paint();

private:
    void visit(const Node& node, Item inherited);

    std::vector<Item> items_;
    bool needsSorting_ = false;
    DrawList list_;
};

}  // namespace quillo::engine
