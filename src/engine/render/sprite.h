#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/geometry.h"

namespace quillo::engine {

class Texture;

/// A picture in an atlas. Sizes are canvas units.
struct Sprite {
    /// The resource path, as "ui/panel".
    std::string path;
    Vec2 size{0};
    /// Where the drawing's own point (0, 0) lies, from the bottom left.
    Vec2 origin{0};
    /// The nine-slice borders: left, top, right, bottom.
    std::array<float, 4> slice{};

    Texture* texture = nullptr;
    /// The part of the sprite that is not transparent, in fractions of its size from the bottom left.
    Rect content{Vec2(0), Vec2(1)};
    /// The texture coordinates of that part's bottom left (`min`) and top right (`max`).
    Rect uv;
    bool opaque = false;

    /// The whole sprite, placed with its own (0, 0) at the origin.
    Rect pinned() const { return {-origin, size - origin}; }
};

/// Keeps the sprite's atlas loaded.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace quillo::engine
