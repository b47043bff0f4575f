#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace quillo::engine {
namespace {

std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

bool DrawList::Shape::hides(const Rect& area) const {
    // A pixel is drawn if its centre is covered.
    constexpr Vec2 kSlack(0.25f);
    return style.opaque && bounds.contains(area.min + kSlack) && bounds.contains(area.max - kSlack);
}

void DrawList::reset(const Affine& worldToScreen) {
    vertices_.clear();
    shapes_.clear();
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
    const Rect bounds = toScreen.bounds(area).intersection(clip_);
    if (bounds.empty()) return;

    // Drawing without blending is worth a batch of its own only over a large area.
    constexpr float kLargeArea = 200 * 200;
    opaque = opaque && toScreen.x.y == 0 && toScreen.y.x == 0 && bounds.width() * bounds.height() >= kLargeArea;
    constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    std::array<Vertex, kCorners.size()> quad;
    quad.fill(tinted(color, blend));
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = toScreen.point(area.at(kCorners[i]));
        quad[i].uv = uv.at(kCorners[i]);
    }
    const std::array triangles{quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    shapes_.push_back({{texture, clip_, opaque}, bounds, vertices_.size(), triangles.size()});
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void DrawList::fan(Texture* texture, const Affine& transform, std::span<const Corner> corners, Color color,
                   Blend blend) {
    if (corners.size() < 3 || color.a <= 0) return;
    const Affine toScreen = worldToScreen_ * transform;
    const std::size_t firstVertex = vertices_.size();
    Rect bounds = Rect::around(toScreen.point(corners[0].position), Vec2(0));
    Vertex vertex = tinted(color, blend);
    for (std::size_t last = 2; last < corners.size(); ++last) {
        for (const Corner& corner : {corners[0], corners[last - 1], corners[last]}) {
            vertex.position = toScreen.point(corner.position);
            vertex.uv = corner.uv;
            vertices_.push_back(vertex);
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
    }
    shapes_.push_back(
        {{texture, clip_, false}, bounds.intersection(clip_), firstVertex, vertices_.size() - firstVertex});
}

float DrawList::pixelsPerUnit(const Affine& transform) const {
    const Affine toScreen = worldToScreen_ * transform;
    return std::sqrt(std::abs(cross(toScreen.x, toScreen.y)));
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
