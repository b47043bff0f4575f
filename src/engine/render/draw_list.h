#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace quillo::engine {

/// Changing between the two does not break a batch.
enum class Blend { Normal, Add };

/// The triangles of one frame, in screen pixels, bottom first. Transforms given to it lead to world units.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::uint8_t color[4];  // premultiplied
        Vec2 uv;
    };
    /// What shapes must share to be drawn in one call.
    struct Style {
        Texture* texture;
        Rect clip;
        /// Drawn without blending. Only upright rectangles are.
        bool opaque;
        bool operator==(const Style&) const = default;
    };
    /// A quad or a fan.
    struct Shape {
        Style style;
        /// Cut to the clip.
        Rect bounds;
        std::size_t firstVertex;
        std::size_t vertexCount;
        /// Of a cached node.
        bool cached = false;

        /// Whether nothing below it shows in `area`.
        bool hides(const Rect& area) const;
    };
    /// A corner of a polygon, in the units of its transform.
    struct Corner {
        Vec2 position;
        Vec2 uv{0};
    };

    /// Stretches the whole sprite over `area`.
    void sprite(const Sprite& sprite, const Affine& transform, const Rect& area, Color color = kWhite,
                Blend blend = Blend::Normal);
    /// With no texture, a plain colour.
    void quad(Texture* texture, const Affine& transform, const Rect& area, const Rect& uv, Color color,
              Blend blend = Blend::Normal);
    void fill(const Affine& transform, const Rect& area, Color color) { quad(nullptr, transform, area, {}, color); }
    /// A fan of triangles around the first corner.
    void fan(Texture* texture, const Affine& transform, std::span<const Corner> corners, Color color,
             Blend blend = Blend::Normal);

    /// How many screen pixels one unit of `transform` covers.
    float pixelsPerUnit(const Affine& transform) const;

    /// Three for each triangle.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Shape>& shapes() const { return shapes_; }
    std::span<const Vertex> verticesOf(const Shape& shape) const {
        return std::span(vertices_).subspan(shape.firstVertex, shape.vertexCount);
    }

private:
    friend class Painter;
    friend class LayerCache;

    void reset(const Affine& worldToScreen);
    /// Adds the triangles of a convex polygon, less what lies outside `cut_`. False if nothing is left.
    bool addCut(std::span<const Vertex> polygon);
    void addQuad(Texture* texture, const Affine& transform, const Rect& area, const Rect& uv, Color color, Blend blend,
                 bool opaque);
    Vertex tinted(Color color, Blend blend) const;

    std::vector<Vertex> vertices_;
    std::vector<Shape> shapes_;
    Affine worldToScreen_;
    // Of the node being drawn.
    Rect clip_;
    /// Shapes are trimmed to it on the vertices, which keeps them in their batches.
    Rect cut_ = kNoCut;
    float opacity_ = 1;
    bool cached_ = false;

    static constexpr float kFar = 1e9f;
    static constexpr Rect kNoCut{Vec2(-kFar), Vec2(kFar)};
};

}  // namespace quillo::engine
