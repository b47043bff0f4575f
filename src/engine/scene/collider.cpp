/*
 * Finds the colliders under a world point by taking the point into each node's own units, so the
 * shape tests need not regard rotation or scale.
 */
#include "engine/scene/collider.h"

#include "engine/resources/fields.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

void Collider::describe(Fields& fields) {
    fields.field("size", size);
    fields.field("offset", offset);
    fields.field("points", points);
}

bool Collider::contains(Vec2 worldPoint) const {
    // A node scaled to zero has no inverse transform, so it contains nothing.
    if (!node().worldTransform().invertible()) return false;
    const Vec2 point = node().toLocal(worldPoint) - offset;
    if (points.empty()) return (size == Vec2(0) ? node().rect() : Rect::around(Vec2(0), size)).contains(point);

    // Inside, a ray to the right crosses an odd number of edges.
    bool inside = false;
    // Starting from the last point closes the polygon.
    Vec2 from = points.back();
    for (const Vec2 to : points) {
        // A corner exactly at the point's height counts as below it, so two edges that meet there
        // are not both miscounted. Level edges never span, which keeps the division below from
        // dividing by zero.
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
        from = to;
    }
    return inside;
}

std::vector<Collider*> collidersAt(Vec2 worldPoint) {
    std::vector<Collider*> hits = stage().findAll<Collider>();
    std::erase_if(hits,
                  [&](const Collider* collider) { return !collider->isLive() || !collider->contains(worldPoint); });
    return hits;
}

}  // namespace quillo::engine
