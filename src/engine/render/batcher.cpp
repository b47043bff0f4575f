/*
 * Sorts visible shapes into batches by style. gather() skips what is hidden or outside the area,
 * and batchFor() finds or opens the batch for each remaining shape.
 */
#include "engine/render/batcher.h"

#include <algorithm>

namespace quillo::engine {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    // Rectangles that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// From the topmost shape that hides all of `area`.
std::span<const DrawList::Shape> notHidden(std::span<const DrawList::Shape> shapes, const Rect& area) {
    for (std::size_t i = shapes.size(); i-- > 0;) {
        if (shapes[i].hides(area)) return shapes.subspan(i);
    }
    return shapes;
}

}  // namespace

std::span<const Batcher::Batch> Batcher::gather(const DrawList& list, const Rect& area) {
    count_ = 0;
    for (const DrawList::Shape& shape : notHidden(list.shapes(), area)) {
        if (!overlap(shape.bounds, area)) continue;
        Batch& batch = batchFor(shape);
        const auto vertices = list.verticesOf(shape);
        batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
        batch.bounds.push_back(shape.bounds);
    }
    return std::span(batches_).first(count_);
}

Batcher::Batch& Batcher::batchFor(const DrawList::Shape& shape) {
    const auto liesUnder = [&](const Rect& bounds) { return overlap(bounds, shape.bounds); };
    for (std::size_t i = count_; i-- > 0;) {
        // Tested before the overlap, since a shape added to the end of its own style's batch is
        // still drawn above the earlier ones there.
        if (batches_[i].style == shape.style) return batches_[i];
        // For styles A, B, A, the third shape joins the first unless it overlaps B; then it needs
        // a new batch.
        if (std::ranges::any_of(batches_[i].bounds, liesUnder)) break;
    }

    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.style = shape.style;
    batch.vertices.clear();
    batch.bounds.clear();
    return batch;
}

}  // namespace quillo::engine
