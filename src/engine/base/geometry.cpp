/*
 * Vector, box and transform arithmetic without state; angles are in degrees, anticlockwise.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace quillo::engine {

float length(Vec2 vector) {
    return std::sqrt(dot(vector, vector));
}

float distance(Vec2 from, Vec2 to) {
    return length(to - from);
}

Vec2 normalized(Vec2 vector) {
    const float size = length(vector);
    // The test avoids dividing 0 by 0, which would give NaN.
    return size > 0 ? vector / size : Vec2(0);
}

Vec2 rotated(Vec2 vector, float degrees) {
    return Affine::of(Vec2(0), degrees).vector(vector);
}

float angleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x) / kRadiansPerDegree;
}

Rect Rect::intersection(const Rect& other) const {
    // Boxes that do not meet give min above max, as 0 to 2 and 3 to 5 give 3 to 2; empty() then
    // holds.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::of(Vec2 position, float degrees, Vec2 scale) {
    // No turn skips the trigonometry and keeps the zeros exact.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 across = x * rect.width();
    const Vec2 up = y * rect.height();
    // Adding the absolute extents covers the four corners: a 2 by 1 box turned by 90 degrees comes
    // out 1 by 2.
    return Rect::around(point(rect.center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Affine Affine::inverse() const {
    if (!invertible()) return {Vec2(0), Vec2(0), Vec2(0)};
    const float determinant = cross(x, y);
    Affine result{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Chosen so that the original origin maps back to zero: scale 2 at (4, 0) gives (-2, 0).
    result.origin = -result.vector(origin);
    return result;
}

}  // namespace quillo::engine
