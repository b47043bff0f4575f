#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace quillo::engine {

/// Gathers a frame's shapes into few draw calls. A shape joins an earlier one of its style whenever nothing drawn
/// between the two lies under it, so the picture is the same as in the list's own order.
class Batcher {
public:
    /// One draw call.
    struct Batch {
        DrawList::Style style;
        std::vector<DrawList::Vertex> vertices;
        /// Of each of its shapes.
        std::vector<Rect> bounds;
    };

    /// What can be seen in `area` of the screen, bottom first. Valid until the next call.
    std::span<const Batch> gather(const DrawList& list, const Rect& area);

private:
    Batch& batchFor(const DrawList::Shape& shape);

    /// Those from `count_` on are spare, and keep their memory.
    std::vector<Batch> batches_;
    std::size_t count_ = 0;
};

}  // namespace quillo::engine
