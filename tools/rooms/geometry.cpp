/*
 * Turns path data and basic shapes into polygons of straight pieces, and measures polygons. Path
 * text is cut into commands, their numbers are parsed, and a pen follows them while it remembers
 * its position between commands. Curves and arcs share one rule for how finely they are divided.
 * The measuring functions join the last point to the first themselves, so a polygon need not
 * repeat its start.
 */
#include "rooms/geometry.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace quillo::roomtool {
namespace {

constexpr double kPi = std::numbers::pi;

/// Enough straight pieces for a curve of this length to look smooth.
int segmentsFor(double length) {
    // Grows with the square root: a length of 25 gets 10 pieces, 100 gets 20, and from 400 on it
    // stays at 40.
    return std::clamp(int(std::sqrt(length) * 2), 3, 40);
}

// The run must already hold the start point, so the loop begins at 1. The length of the control
// polygon stands in for the curve's, which is not longer.
void addCubic(Polygon& run, Point b, Point c, Point d) {
    const Point a = run.back();
    const int count = segmentsFor(glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d));
    for (int i = 1; i <= count; ++i) {
        const double t = double(i) / count, u = 1 - t;
        run.push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
    }
}

/// Follows path commands one at a time.
struct Pen {
    // A new run begins at each M; all other commands extend the last one, so an M must come first.
    std::vector<Polygon> runs;
    Point at{};
    // The control point of the last quadratic curve, or the pen's position after any other
    // command.
    Point control{};

    void quadratic(Point via, Point to) {
        // The same curve as a cubic, whose handles lie two thirds of the way to the quadratic's
        // one. `at` is still the start here, since `follow` moves it only after the curve is
        // drawn.
        addCubic(runs.back(), glm::mix(at, via, 2.0 / 3), glm::mix(to, via, 2.0 / 3), to);
        control = via;
    }

    void follow(char command, bool relative, std::span<const double> n) {
        const Point base = relative ? at : Point{};
        const auto point = [&](size_t i) { return base + Point(n[2 * i], n[2 * i + 1]); };
        switch (command) {
            case 'M':
                runs.push_back({point(0)});
                break;
            case 'L':
                runs.back().push_back(point(0));
                break;
            case 'H':
                runs.back().emplace_back(base.x + n[0], at.y);
                break;
            case 'V':
                runs.back().emplace_back(at.x, base.y + n[0]);
                break;
            case 'Q':
                quadratic(point(0), point(1));
                break;
            case 'T':
                // Mirrors the last control point: from (10, 0) with control (5, 5) the next is
                // (15, -5). After a command that is not quadratic both points coincide, and the
                // result is a straight line.
                quadratic(2.0 * at - control, point(0));
                break;
            case 'C':
                addCubic(runs.back(), point(0), point(1), point(2));
                break;
            default:
                // Z repeats the run's first point at its end.
                runs.back().push_back(runs.back().front());
        }
        at = runs.back().back();
        if (command != 'Q' && command != 'T') control = at;
    }
};

}  // namespace

Box Box::around(std::span<const Polygon> polygons) {
    Box box;
    for (const Polygon& polygon : polygons) {
        for (const Point point : polygon) box.add({point, point});
    }
    return box;
}

void Box::add(const Box& other) {
    if (other.empty()) return;
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

Box Box::within(const Box& other) const {
    // Boxes that do not overlap give a low corner beyond the high one.
    return {glm::max(low, other.low), glm::min(high, other.high)};
}

bool Box::holds(const Box& other) const {
    return low.x <= other.low.x && low.y <= other.low.y && high.x >= other.high.x && high.y >= other.high.y;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (size_t at = 0; (at = text.find_first_not_of(" ,\n", at)) != std::string_view::npos;) {
        // Parsing stops at the first character that cannot continue a number, so "3-4" reads as 3
        // and -4 without a separator. "inf" and "nan" would parse, hence the check for finite
        // values.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc{} || !std::isfinite(numbers.back())) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a list of numbers", text));
        }
        at = end - text.data();
    }
    return numbers;
}

std::vector<Polygon> flattenPath(std::string_view data) {
    constexpr std::string_view kCommands = "MLHVQTCZmlhvqtcz";
    // In the order of the first eight commands. The small letters repeat that order, so 'q' at 12
    // becomes index 4, which takes 4 numbers, and differing from `found` marks it as relative.
    constexpr std::array<size_t, 8> kArguments{2, 2, 1, 1, 4, 2, 6, 0};
    if (!data.starts_with('M')) throw std::invalid_argument("a path starts with M");
    Pen pen;
    for (size_t at = 0; at < data.size();) {
        const size_t next = std::min(data.find_first_of(kCommands, at + 1), data.size());
        const size_t found = kCommands.find(data[at]), index = found % kArguments.size(), count = kArguments[index];
        const std::vector<double> numbers = parseNumbers(data.substr(at + 1, next - at - 1));
        // Z takes no numbers; the others need at least one full set and may repeat it.
        if (count == 0 ? !numbers.empty() : numbers.empty() || numbers.size() % count != 0) {
            throw std::invalid_argument(fmt::format("wrong count of numbers in \"{}\"", data.substr(at, next - at)));
        }
        size_t used = 0;
        // Tests at the end, so that Z with its empty set still runs once.
        do {
            // Further pairs after M are lines: "M0 0 10 0 10 10" is one run of three points.
            const char command = kCommands[index] == 'M' && used > 0 ? 'L' : kCommands[index];
            pen.follow(command, found != index, std::span(numbers).subspan(used, count));
        } while ((used += count) < numbers.size());
        at = next;
    }
    return pen.runs;
}

Polygon arc(Point centre, Point radii, double from, double to) {
    // Takes four times the arc's length, which doubles the pieces: a quarter turn at radius 5 gets
    // 11 instead of 5. Both end points are included.
    const int count = segmentsFor(4 * std::abs(to - from) * std::max(std::abs(radii.x), std::abs(radii.y)));
    Polygon points;
    for (int i = 0; i <= count; ++i) {
        const double angle = glm::mix(from, to, double(i) / count);
        points.push_back(centre + radii * Point(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Polygon ellipse(Point centre, Point radii) {
    Polygon points = arc(centre, radii, 0, kPi);
    // The end of the half arc is the mirror image of its start, which the loop adds again. `half`
    // is fixed beforehand because the polygon grows meanwhile.
    points.pop_back();
    for (size_t i = 0, half = points.size(); i < half; ++i) points.push_back(2.0 * centre - points[i]);
    return points;
}

Polygon roundedRectangle(const Box& box, double radius) {
    // A box of 100 by 40 allows a radius of 20 at most, or opposite corners would overlap.
    radius = std::min({radius, box.size().x / 2, box.size().y / 2});
    const Box inner = box.grown(-radius);
    // Centres of the corner arcs, beginning at the lower right on a canvas with y down. The order
    // must match the quarter turns below, which start at angle 0.
    const Polygon corners{inner.high, {inner.low.x, inner.high.y}, inner.low, {inner.high.x, inner.low.y}};
    if (radius <= 0) return corners;
    Polygon points;
    for (int i = 0; i < 4; ++i) {
        std::ranges::copy(arc(corners[i], Point(radius), i * kPi / 2, (i + 1) * kPi / 2), std::back_inserter(points));
    }
    return points;
}

// Positive when the points run clockwise on a canvas with y down: (0,0), (2,0), (2,2), (0,2) gives
// 4, and the reverse order -4.
double signedArea(const Polygon& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

bool contains(const Polygon& polygon, Point point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Counts the edges crossed by a ray to the right; an odd number means inside. Level edges
        // fail the first test, so the division cannot be by zero, and a corner shared by a rising
        // pair of edges counts once.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

// Wraps all polygons in one outline: the width is cut into strips, and each contributes the
// highest and lowest point found in it.
Polygon envelope(std::span<const Polygon> polygons, double margin) {
    constexpr double kStripWidth = 36;
    // A string of lights is too thin to hit otherwise.
    constexpr double kLeastHeight = 56;
    constexpr int kMostStrips = 24;
    const Box all = Box::around(polygons);
    if (all.empty() || all.size().x <= 0) return {};
    // A width of 200 gives 5 strips of 40; from 864 on there are 24, and they grow wider instead.
    const int count = std::clamp(int(all.size().x / kStripWidth), 1, kMostStrips);
    const double width = all.size().x / count;
    Polygon top, bottom;
    for (int strip = 0; strip < count; ++strip) {
        const double left = all.low.x + strip * width, right = left + width;
        Box span;
        for (const Polygon& polygon : polygons) {
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
                if (std::max(a.x, b.x) < left || std::min(a.x, b.x) > right) continue;
                for (const Point end : {a, b}) {
                    const double x = std::clamp(end.x, left, right);
                    // Moves an end outside the strip along the edge to the border: (0,0) to
                    // (100,50) in a strip from 40 to 80 gives (40,20) and (80,40). An upright edge
                    // that gets this far lies within the strip, so it is not divided by its zero
                    // width.
                    const Point cut = x == end.x ? end : glm::mix(a, b, (x - a.x) / (b.x - a.x));
                    span.add({cut, cut});
                }
            }
        }
        if (span.empty()) {
            // Between two things the polygon shrinks to a thread.
            top.emplace_back((left + right) / 2, all.centre().y);
            bottom.push_back(top.back());
            continue;
        }
        // Adding can only enlarge: a span 20 high grows to 56 about its centre, a taller one
        // stays.
        span.add(Box::around(span.centre(), {0, kLeastHeight}));
        const auto add = [&](double x) {
            top.emplace_back(x, span.low.y - margin);
            bottom.emplace_back(x, span.high.y + margin);
        };
        // Inner strips give one point at their middle; the outermost also reach past the sides by
        // the margin. A single strip gets all three.
        if (strip == 0) add(left - margin);
        add((left + right) / 2);
        if (strip == count - 1) add(right + margin);
    }
    // The lower edge is appended backwards, so that the outline runs round without crossing
    // itself.
    top.insert(top.end(), bottom.rbegin(), bottom.rend());
    return top;
}

}  // namespace quillo::roomtool
