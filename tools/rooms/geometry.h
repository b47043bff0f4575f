#pragma once

#include <glm/vec2.hpp>

#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace quillo::roomtool {

using Point = glm::dvec2;
using Polygon = std::vector<Point>;

/// An upright rectangle; empty until a point is added.
struct Box {
    Point low{std::numeric_limits<double>::max()};
    Point high{std::numeric_limits<double>::lowest()};

    static Box around(Point centre, Point size) { return {centre - size / 2.0, centre + size / 2.0}; }
    static Box around(std::span<const Polygon> polygons);

    bool empty() const { return low.x > high.x || low.y > high.y; }
    Point size() const { return high - low; }
    Point centre() const { return (low + high) / 2.0; }
    void add(const Box& other);
    Box grown(double margin) const { return empty() ? *this : Box{low - margin, high + margin}; }
    Box within(const Box& other) const;
    bool overlaps(const Box& other) const { return !within(other).empty(); }
    bool holds(const Box& other) const;
};

/// The numbers of a list such as "10, -4 .5". Throws std::invalid_argument when it holds anything else.
std::vector<double> parseNumbers(std::string_view text);

/// The subpaths of SVG path data (M, L, H, V, Q, T, C and Z, absolute or relative) as runs of points.
std::vector<Polygon> flattenPath(std::string_view data);
Polygon roundedRectangle(const Box& box, double radius);
/// Part of an ellipse, from one angle to another in radians.
Polygon arc(Point centre, Point radii, double from, double to);
Polygon ellipse(Point centre, Point radii);

/// Positive when the polygon turns from +x towards +y.
double signedArea(const Polygon& polygon);
bool contains(const Polygon& polygon, Point point);

/// One polygon around all of these: in each of a few upright strips, from their top to their bottom.
/// Unlike a convex hull it leaves the window between two curtains free.
Polygon envelope(std::span<const Polygon> polygons, double margin);

}  // namespace quillo::roomtool
