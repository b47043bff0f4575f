#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace quillo::engine {
namespace {

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void DrawList::reset(const Affine& worldToScreen) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    worldToScreen_ = worldToScreen;
}

void DrawList::sprite(const Sprite& sprite, const Affine& transform, const Rect& area, Color color, Blend blend) {
    const bool opaque = sprite.opaque && blend == Blend::Normal && color.a * opacity_ >= 1;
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
    const Rect bounds = toScreen.bounds(area);
    if (bounds.intersection(clip_).empty()) return;

    // Drawing without blending is worth a batch of its own only over a large area.
    constexpr float kLargeArea = 200 * 200;
    Batch& batch = batchFor(texture, opaque && bounds.width() * bounds.height() >= kLargeArea);
    const int first = static_cast<int>(vertices_.size());
    Vertex vertex = tinted(color, blend);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertex.position = toScreen.point(area.at(corner));
        vertex.uv = uv.at(corner);
        vertices_.push_back(vertex);
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    batch.indexCount += 6;
}

void DrawList::fan(Texture* texture, const Affine& transform, std::span<const Corner> corners, Color color,
                   Blend blend) {
    if (corners.size() < 3 || color.a <= 0) return;
    const Affine toScreen = worldToScreen_ * transform;
    Batch& batch = batchFor(texture, false);
    const int first = static_cast<int>(vertices_.size());
    Vertex vertex = tinted(color, blend);
    for (const Corner& corner : corners) {
        vertex.position = toScreen.point(corner.position);
        vertex.uv = corner.uv;
        vertices_.push_back(vertex);
    }
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
        batch.indexCount += 3;
    }
}

float DrawList::pixelsPerUnit(const Affine& transform) const {
    const Affine toScreen = worldToScreen_ * transform;
    return std::sqrt(std::abs(cross(toScreen.x, toScreen.y)));
}

DrawList::Batch& DrawList::batchFor(Texture* texture, bool opaque) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.opaque == opaque && last.clip == clip_) return last;
    }
    return batches_.emplace_back(Batch{texture, clip_, opaque, static_cast<int>(indices_.size()), 0});
}

// With premultiplied colours, an alpha of 0 covers nothing and so adds its light.
DrawList::Vertex DrawList::tinted(Color color, Blend blend) const {
    const float alpha = std::min(color.a * opacity_, 1.0f);
    return {{},
            {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
             toByte(blend == Blend::Add ? 0 : alpha)},
            {}};
}

}  // namespace quillo::engine
