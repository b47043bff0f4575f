#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace quillo::engine {

/// Changing between the two does not break a batch.
enum class Blend { Normal, Add };

/// The triangles of one frame, in screen pixels, batched by texture. Transforms given to it lead to world units.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::uint8_t color[4];  // premultiplied
        Vec2 uv;
    };
    /// One draw call.
    struct Batch {
        Texture* texture;
        Rect clip;
        bool opaque;
        int firstVertex;
        int vertexCount;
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
    const std::vector<Batch>& batches() const { return batches_; }

private:
    friend class Painter;

    void reset(const Affine& worldToScreen);
    void addQuad(Texture* texture, const Affine& transform, const Rect& area, const Rect& uv, Color color, Blend blend,
                 bool opaque);
    Batch& batchFor(Texture* texture, bool opaque);
    Vertex tinted(Color color, Blend blend) const;

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Affine worldToScreen_;
    // Of the node being drawn.
    Rect clip_;
    float opacity_ = 1;
};

}  // namespace quillo::engine
