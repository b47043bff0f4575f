#include "engine/render/layer_cache.h"

#include <algorithm>
#include <stdexcept>

namespace quillo::engine {
namespace {

/// Copies the shapes from `first` to `end` onto the end of another list's, as shapes of no cached node.
void copy(const DrawList& from, std::size_t first, std::size_t end, std::vector<DrawList::Vertex>& vertices,
          std::vector<DrawList::Shape>& shapes) {
    for (std::size_t i = first; i < end; ++i) {
        DrawList::Shape shape = from.shapes()[i];
        const auto corners = from.verticesOf(shape);
        shape.firstVertex = vertices.size();
        shape.cached = false;
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        shapes.push_back(shape);
    }
}

}  // namespace

std::shared_ptr<const Pixmap> LayerCache::Picture::pixmap() const {
    throw std::logic_error("a cached layer has no pixels of its own");
}

const DrawList& LayerCache::prepare(const DrawList& list, Vec2 screenSize) {
    // A cached shape goes into the picture if nothing that is drawn directly lies under it, so that each pixel sees the
    // same shapes in the same order.
    const auto& shapes = list.shapes();
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    candidate_.reset({});
    rest_.clear();
    drawnUnder_.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const DrawList::Shape& shape = shapes[i];
        const auto under = [&](const Rect& bounds) { return overlap(bounds, shape.bounds); };
        if (shape.cached && std::ranges::none_of(drawnUnder_, under)) {
            copy(list, i, i + 1, candidate_.vertices_, candidate_.shapes_);
        } else {
            rest_.push_back(i);
            drawnUnder_.push_back(shape.bounds);
        }
    }
    if (candidate_.shapes().empty()) {
        changes_.forget();
        redraws_.clear();
        return list;
    }

    std::swap(kept_, candidate_);
    // A picture whose pixels have changed under the same corners may show something else now.
    const auto changedPicture = [](const DrawList::Shape& shape) {
        return shape.style.texture && shape.style.texture->firstChangedRow != shape.style.texture->changedRowEnd;
    };
    if (std::ranges::any_of(kept_.shapes(), changedPicture)) changes_.forget();
    redraws_ = changes_.compare(kept_, screenSize);

    standIn_.reset({});
    standIn_.clip_ = {Vec2(0), screenSize};
    const Rect screen{Vec2(0), screenSize};
    standIn_.sprite({.texture = &picture_, .uv = {Vec2(0), Vec2(1)}, .opaque = true}, Affine(), screen);
    for (const std::size_t i : rest_) copy(list, i, i + 1, standIn_.vertices_, standIn_.shapes_);
    return standIn_;
}

}  // namespace quillo::engine
