/*
 * Turns sprites, quads and fans into screen-space triangles, with one shape record for each run of
 * vertices. A draw call transforms its corners by `worldToScreen_`, tints them with the current
 * opacity, trims them to `cut_` and appends what is left. `clip_` is not applied to the vertices:
 * it goes into the style, and the shape's bounds are reduced to it. The clip, cut, opacity and
 * cached flag are state that must be set before the draw calls they are meant for.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace quillo::engine {
namespace {

std::uint8_t toByte(float channel) {
    // Adding a half rounds to the nearest step, so 0.5 becomes 128. Clamping first keeps the cast
    // within a byte.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

// Shared edges count as inside, so a shape flush with the cut skips the slower path.
bool inside(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// A convex polygon with no more corners than cutting a triangle by four lines leaves.
struct Polygon {
    // Each line adds at most one corner to a convex polygon, so a triangle grows to 7 and a quad
    // to 8.
    static constexpr std::size_t kMostCorners = 8;
    std::array<DrawList::Vertex, kMostCorners> corners;
    std::size_t count = 0;
};

/// Keeps the part of the polygon on the side of a line where `distance` is not negative. Colours are the same on every
/// corner, so only the position and the texture coordinates are blended.
template <class Distance>
Polygon keep(const Polygon& polygon, Distance distance) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const DrawList::Vertex& from = polygon.corners[i];
        const DrawList::Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float d0 = distance(from.position);
        const float d1 = distance(to.position);
        if (d0 >= 0) kept.corners[kept.count++] = from;
        // The edge crosses the line, so the crossing point becomes a corner. Distances of 3 and -1
        // give t = 3/4. The signs differ here, so the divisor is never zero.
        if ((d0 < 0) != (d1 < 0)) {
            const float t = d0 / (d0 - d1);
            DrawList::Vertex between = from;
            between.position = glm::mix(from.position, to.position, t);
            between.uv = glm::mix(from.uv, to.uv, t);
            kept.corners[kept.count++] = between;
        }
    }
    return kept;
}

}  // namespace

bool DrawList::Shape::hides(const Rect& area) const {
    // A pixel is drawn if its centre is covered.
    constexpr Vec2 kSlack(0.25f);
    // Pixel centres lie at halves, so a shape that starts at 10.2 still hides an area that starts
    // at 10. Testing two opposite corners is enough because opaque shapes are upright rectangles.
    return style.opaque && bounds.contains(area.min + kSlack) && bounds.contains(area.max - kSlack);
}

// Clearing keeps the vectors' memory for the next frame. `clip_` and `opacity_` stay as they were,
// so `LayerCache` sets the clip itself after calling this.
void DrawList::reset(const Affine& worldToScreen) {
    vertices_.clear();
    shapes_.clear();
    worldToScreen_ = worldToScreen;
    cut_ = kNoCut;
    cached_ = false;
}

// Takes at most four corners, in order around the outline. Nothing is appended unless at least a
// triangle survives, which lets callers drop the shape on false.
bool DrawList::addCut(std::span<const Vertex> corners) {
    Polygon polygon;
    for (const Vertex& corner : corners) polygon.corners[polygon.count++] = corner;
    const Rect& cut = cut_;
    polygon = keep(polygon, [&cut](Vec2 p) { return p.x - cut.min.x; });
    polygon = keep(polygon, [&cut](Vec2 p) { return cut.max.x - p.x; });
    polygon = keep(polygon, [&cut](Vec2 p) { return p.y - cut.min.y; });
    polygon = keep(polygon, [&cut](Vec2 p) { return cut.max.y - p.y; });
    if (polygon.count < 3) return false;
    // Fans out from corner 0: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t last = 2; last < polygon.count; ++last) {
        for (const std::size_t i : {std::size_t{0}, last - 1, last}) vertices_.push_back(polygon.corners[i]);
    }
    return true;
}

void DrawList::sprite(const Sprite& sprite, const Affine& transform, const Rect& area, Color color, Blend blend) {
    // A sprite counts as opaque only if the inherited opacity leaves it at full alpha too.
    const bool opaque = sprite.opaque && blend == Blend::Normal && color.a * opacity_ >= 1;
    // The quad covers just the part of `area` that the sprite's content takes up, and `uv` belongs
    // to that part.
    addQuad(sprite.texture, transform, {area.at(sprite.content.min), area.at(sprite.content.max)}, sprite.uv, color,
            blend, opaque);
}

void DrawList::quad(Texture* texture, const Affine& transform, const Rect& area, const Rect& uv, Color color,
                    Blend blend) {
    addQuad(texture, transform, area, uv, color, blend, false);
}

void DrawList::addQuad(Texture* texture, const Affine& transform, const Rect& area, const Rect& uv, Color color,
                       Blend blend, bool opaque) {
    if (color.a <= 0) return;
    const Affine toScreen = worldToScreen_ * transform;
    // The uncut bounds are kept apart because they decide below whether the vertices need
    // trimming.
    const Rect whole = toScreen.bounds(area);
    const Rect bounds = whole.intersection(clip_).intersection(cut_);
    if (bounds.empty()) return;

    // Drawing without blending is worth a batch of its own only over a large area.
    constexpr float kLargeArea = 200 * 200;
    // A turned quad does not fill its bounds, so `hides` would be wrong about its corners. The
    // area is what counts, not the sides: 400 by 100 pixels is enough.
    opaque = opaque && toScreen.x.y == 0 && toScreen.y.x == 0 && bounds.width() * bounds.height() >= kLargeArea;
    constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::array<Vertex, kCorners.size()> quad;
    quad.fill(tinted(color, blend));
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = toScreen.point(area.at(kCorners[i]));
        quad[i].uv = uv.at(kCorners[i]);
    }
    const std::size_t firstVertex = vertices_.size();
    if (inside(cut_, whole)) {
        const std::array triangles{quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
        vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
    } else if (!addCut(quad)) {
        // A turned quad can lie wholly outside the cut although its bounding box overlaps it.
        return;
    }
    shapes_.push_back({{texture, clip_, opaque}, bounds, firstVertex, vertices_.size() - firstVertex, cached_});
}

void DrawList::fan(Texture* texture, const Affine& transform, std::span<const Corner> corners, Color color,
                   Blend blend) {
    if (corners.size() < 3 || color.a <= 0) return;
    const Affine toScreen = worldToScreen_ * transform;
    const std::size_t firstVertex = vertices_.size();
    Vertex vertex = tinted(color, blend);
    const auto screenCorner = [&](const Corner& corner) {
        vertex.position = toScreen.point(corner.position);
        vertex.uv = corner.uv;
        return vertex;
    };
    for (std::size_t last = 2; last < corners.size(); ++last) {
        const std::array triangle{screenCorner(corners[0]), screenCorner(corners[last - 1]),
                                  screenCorner(corners[last])};
        const Rect box = {glm::min(glm::min(triangle[0].position, triangle[1].position), triangle[2].position),
                          glm::max(glm::max(triangle[0].position, triangle[1].position), triangle[2].position)};
        // Triangles are cut one by one, since the outline of the whole fan need not be convex as
        // `addCut` requires.
        if (inside(cut_, box)) {
            vertices_.insert(vertices_.end(), triangle.begin(), triangle.end());
        } else {
            addCut(triangle);
        }
    }
    if (vertices_.size() == firstVertex) return;
    // Measured from the vertices that survived the cut, so trimmed parts do not widen the bounds.
    Rect bounds{vertices_[firstVertex].position, vertices_[firstVertex].position};
    for (std::size_t i = firstVertex; i < vertices_.size(); ++i) {
        bounds = {glm::min(bounds.min, vertices_[i].position), glm::max(bounds.max, vertices_[i].position)};
    }
    shapes_.push_back(
        {{texture, clip_, false}, bounds.intersection(clip_), firstVertex, vertices_.size() - firstVertex, cached_});
}

float DrawList::pixelsPerUnit(const Affine& transform) const {
    const Affine toScreen = worldToScreen_ * transform;
    // The root of the area scale is the mean of both directions: stretching by 2 and by 8 gives 4.
    // The absolute value allows for mirrored transforms.
    return std::sqrt(std::abs(cross(toScreen.x, toScreen.y)));
}

// With premultiplied colours, an alpha of 0 covers nothing and so adds its light.
DrawList::Vertex DrawList::tinted(Color color, Blend blend) const {
    // Capped before the colours are multiplied, so that they stay premultiplied by the alpha that
    // is stored. With `Blend::Add`, (1, 0.5, 0) at alpha 0.5 becomes 128, 64, 0 with alpha 0.
    const float alpha = std::min(color.a * opacity_, 1.0f);
    return {{},
            {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
             toByte(blend == Blend::Add ? 0 : alpha)},
            {}};
}

}  // namespace quillo::engine
