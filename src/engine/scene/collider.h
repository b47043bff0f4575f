#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo::engine {

/// A shape for point queries: the polygon `points` if there is one, else a box, which is the node's rectangle unless
/// `size` is given.
class Collider final : public Component {
public:
    Vec2 size{0};
    Vec2 offset{0};
    std::vector<Vec2> points;

    void describe(Fields& fields) override;
    bool contains(Vec2 worldPoint) const;
};

/// The live colliders at a point, in depth-first order of the scene.
std::vector<Collider*> collidersAt(Vec2 worldPoint);

}  // namespace quillo::engine
