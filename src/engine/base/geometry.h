#pragma once

#include <glm/vec2.hpp>

namespace quillo::engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

float length(Vec2 vector);
float distance(Vec2 from, Vec2 to);
/// The unit vector, or zero for a zero vector.
Vec2 normalized(Vec2 vector);
/// Turns anticlockwise.
Vec2 rotated(Vec2 vector, float degrees);
/// The anticlockwise angle from the x axis, -180 to 180 degrees.
float angleOf(Vec2 vector);
inline float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Not clamped.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// An axis-aligned box.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    /// The point at a fraction of each side; (0, 0) is `min`.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));
    Vec2 vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 point(Vec2 p) const { return vector(p) + origin; }
    /// The box around a transformed box.
    Rect bounds(const Rect& rect) const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {vector(inner.x), vector(inner.y), point(inner.origin)}; }
    bool invertible() const { return cross(x, y) != 0; }
    /// Maps everything to zero when there is no inverse.
    Affine inverse() const;
};

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace quillo::engine

namespace quillo {
using engine::Color;
using engine::Vec2;
}  // namespace quillo
