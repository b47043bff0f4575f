/*
 * Draws flat shapes, slabs, lines and turned bodies as vector paths in a picture. Points go from
 * the shape's plane into space and through the camera onto the picture. Before painting, a shape
 * is tested against the view, and what shows enlarges the picture's bounds and, with a solid
 * finish, joins its solids. Later paths cover earlier ones, so the order of calls matters:
 * outline, sides, face, then highlight.
 */
#include "rooms/brush.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillo::roomtool {
namespace {

constexpr double kOutlineWidth = 2.6;
constexpr double kOutlineTone = -0.54;
/// The edge between the face of a thing and its sides is gentler than its outline.
constexpr double kEdgeTone = -0.3;
constexpr double kUpwardTone = 0.14;

std::string stroke(Colour colour, double width) {
    return fmt::format(R"(stroke="#{}" stroke-width="{:.1f}")", colour.hex(), width);
}

double toneFacing(glm::dvec3 normal) {
    // A normal pointing straight up gives 0.22 and one straight down -0.5. Along x it gives -0.22
    // for the positive direction and -0.06 for the negative, so opposite sides differ.
    return 0.36 * normal.y - 0.08 * normal.x - 0.14;
}

/// Shapes that all turn the same way fill as their union.
Polygon wound(Polygon polygon) {
    if (signedArea(polygon) < 0) std::ranges::reverse(polygon);
    return polygon;
}

}  // namespace

std::vector<Polygon> Brush::project(std::vector<Polygon> shape, double z) const {
    for (Polygon& polygon : shape) {
        for (Point& point : polygon) point = camera.project(place(point, z));
    }
    return shape;
}

// Returns false and records nothing if the shape, with its margin, lies outside the view. The
// margin stands for what a stroke or a blur adds around the shape.
bool Brush::claim(std::span<const Polygon> shape, double margin) const {
    const Box seen = Box::around(shape).grown(margin).within(view);
    if (seen.empty()) return false;
    picture.bounds.add(seen);
    if (finish.solid) std::ranges::transform(shape, std::back_inserter(picture.solids), wound);
    return true;
}

void Brush::outline(std::span<const Polygon> shape) const {
    // A stroke lies half inside its shape, where the later fill covers it, so twice the width is
    // drawn to leave kOutlineWidth showing.
    picture.addPath(shape, "fill=\"none\" " + stroke(colour.tone(kOutlineTone), 2 * kOutlineWidth));
}

void Brush::fill(std::span<const Polygon> shape, Colour tone, const std::string& more) const {
    picture.addPath(shape, fmt::format(R"(fill="{}" {})", picture.paint(tone, finish), more));
    if (!pattern.empty()) picture.addPath(shape, fmt::format(R"(fill="{}")", pattern));
}

void Brush::highlight(Polygon face) const {
    constexpr double kInset = 5, kSmallest = 20;
    static const Finish kRimLight{"linearGradient", R"(x2=".35" y2="1")", {{0, 1, 0.75}, {0.55, 1, 0}}};
    const Box box = Box::around({&face, 1});
    if (std::min(box.size().x, box.size().y) < kSmallest) return;
    // Moves each edge of the box inwards by kInset, whatever its size: a width of 100 gives the
    // factor 0.9, which takes an edge from 50 to 45 off the centre. The smallest size allowed
    // above keeps the factor at 0.5 or more.
    for (Point& point : face) point = box.centre() + (point - box.centre()) * (1.0 - 2 * kInset / box.size());
    picture.addPath({&face, 1},
                    fmt::format(R"(fill="none" stroke="{}" stroke-width="3")", picture.paint(colour, kRimLight)));
}

// Makes a four-cornered side for each edge, drops those that face away from the eye and paints the
// rest from the farthest to the nearest. They are outlined together before the first is filled, so
// that no outline cuts across a neighbour.
void Brush::sides(const std::vector<Polygon>& shape, double depth) const {
    struct Side {
        Polygon corners;
        double tone, distance;
    };
    std::vector<Side> seen;
    for (const Polygon& polygon : shape) {
        // The sign corrects for the way the polygon turns, so that the normals point outwards
        // either way.
        const double turn = signedArea(polygon) > 0 ? 1 : -1;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            // An edge without length has no direction, and normalizing its normal would divide by
            // zero.
            if (glm::distance(a, b) < 1e-6) continue;
            // The last component is 0, so the frame turns the normal without shifting it.
            const glm::dvec3 normal = glm::normalize(frame * glm::dvec4(turn * Point(b.y - a.y, a.x - b.x), 0, 0));
            const glm::dvec3 toEye = camera.eye - place((a + b) / 2.0);
            if (glm::dot(normal, toEye) <= 0) continue;
            seen.push_back({{camera.project(place(a)), camera.project(place(b)), camera.project(place(b, -depth)),
                             camera.project(place(a, -depth))},
                            toneFacing(normal),
                            glm::length(toEye)});
        }
    }
    std::ranges::sort(seen, std::greater{}, &Side::distance);
    std::vector<Polygon> all;
    for (const Side& side : seen) all.push_back(wound(side.corners));
    if (!claim(all, kOutlineWidth + 1)) return;
    if (finish.solid) outline(all);
    for (const Side& side : seen) {
        // The stroke closes the hairlines between neighbours.
        const Colour tone = colour.tone(side.tone);
        picture.addPath({&side.corners, 1}, fmt::format(R"(fill="#{}" {})", tone.hex(), stroke(tone, 1.4)));
    }
    if (!pattern.empty()) picture.addPath(all, fmt::format(R"(fill="{}" fill-opacity=".7")", pattern));
}

void Brush::slab(const std::vector<Polygon>& shape, double depth, bool gloss) const {
    glm::dvec3 normal = glm::normalize(frame[2]);
    // From behind, the visible face is the one at -depth, and the normal is flipped to give that
    // face its tone.
    const bool fromBehind = glm::dot(normal, camera.eye - place(shape[0][0])) < 0;
    if (fromBehind) normal = -normal;
    const std::vector<Polygon> face = project(shape, fromBehind ? -depth : 0);
    const double margin = finish.blur > 0 ? 2.5 * finish.blur : kOutlineWidth + 1;
    // The sides of a slab may be in view when its face is not, so just a flat shape can stop here.
    if (!claim(face, margin) && depth == 0) return;

    std::string more;
    if (depth > 0) {
        if (finish.solid) outline(face);
        sides(shape, depth);
    }
    if (finish.solid) more = stroke(colour.tone(depth > 0 ? kEdgeTone : kOutlineTone), depth > 0 ? 1.8 : kOutlineWidth);
    if (finish.blur > 0)
        more = fmt::format(R"(filter="{}")", picture.blur(finish.blur, Box::around(face).grown(margin)));
    fill(face, depth > 0 ? colour.tone(kUpwardTone * normal.y) : colour, more);
    // Finishes are compared by address, so an equal copy of one of these gets no highlight.
    if (gloss && (&finish == &Finish::named("body") || &finish == &Finish::named("ball"))) highlight(face[0]);
}

void Brush::line(const std::vector<Polygon>& runs, double width) const {
    const std::vector<Polygon> seen = project(runs);
    // The scale is taken at the first point and serves the whole line, even where its distance
    // from the camera changes.
    width *= glm::length(frame[1]) * camera.scaleAt(place(runs[0][0]).z);
    const Box box = Box::around(seen).grown(width / 2 + kOutlineWidth).within(view);
    if (box.empty()) return;
    picture.bounds.add(box);
    const auto draw = [&](double tone, double thickness, std::string_view more = "") {
        picture.addPath(seen, fmt::format(R"(fill="none" {} {})", stroke(colour.tone(tone), thickness), more), false);
    };
    if (!finish.solid) return draw(0, width);
    // Three strokes make the line look round. For a width of 10 they are 14.2, 10 and 3.2 wide,
    // the last shifted by 1.8 up and to the left.
    draw(kOutlineTone, width + 1.6 * kOutlineWidth);
    draw(-0.04, width);
    draw(0.36, width * 0.32, fmt::format(R"x(transform="translate({0:.1f} {0:.1f})")x", -0.18 * width));
    // A solid has to enclose an area, so each run is closed into a band by going back along
    // itself, shifted by half the width.
    for (Polygon there : seen) {
        const Polygon back(there.rbegin(), there.rend());
        for (const Point point : back) there.push_back(point + width / 2);
        picture.solids.push_back(wound(there));
    }
}

// Turns a profile of radii and heights about the frame's vertical axis. Each point becomes a ring,
// seen as an ellipse, and the body is the outline around them.
void Brush::lathe(const Polygon& profile, std::optional<Colour> lid) const {
    constexpr double kPi = std::numbers::pi;
    struct Ring {
        Point centre, radii;
    };
    // The eye's height over a ring sets how flat it looks: 2 above and 10 in front gives an
    // ellipse a fifth as high as wide, and at eye level it is a line.
    std::vector<Ring> rings;
    for (const Point point : profile) {
        const glm::dvec3 middle = place({0, point.y});
        const double radius = point.x * glm::length(frame[0]) * camera.scaleAt(middle.z);
        // Above the eye a ring is seen from below, and its near half is the upper one.
        rings.push_back(
            {camera.project(middle), {radius, radius * (camera.eye.y - middle.y) / (camera.eye.z - middle.z)}});
    }
    // The outline follows the first ring's arc, the right ends of all rings, the last ring's arc,
    // and the left ends back again.
    Polygon body = arc(rings.front().centre, rings.front().radii, kPi, 0);
    for (const Ring& ring : rings) body.push_back(ring.centre + Point(ring.radii.x, 0));
    std::ranges::copy(arc(rings.back().centre, rings.back().radii, 0, kPi), std::back_inserter(body));
    for (size_t i = rings.size(); i-- > 0;) body.push_back(rings[i].centre - Point(rings[i].radii.x, 0));

    std::vector<Polygon> shape{wound(body)};
    if (lid) {
        // The outline touches the rings in between just at their ends, so their full ellipses are
        // added to cover what bulges past it.
        for (const Ring& ring : rings) shape.push_back(wound(ellipse(ring.centre, ring.radii)));
    }
    if (!claim(shape, kOutlineWidth + 1)) return;
    if (finish.solid && lid) outline(shape);
    fill(shape, colour, finish.solid && !lid ? stroke(colour.tone(kOutlineTone), 0.8 * kOutlineWidth) : "");

    // The last ring's end shows when the eye is above it, the first ring's when the eye is below
    // it. If neither holds, no lid is drawn.
    const Ring& end = rings.back().radii.y > 0 ? rings.back() : rings.front();
    const bool endShows = rings.back().radii.y > 0 || rings.front().radii.y < 0;
    if (lid && endShows && end.radii.x > kOutlineWidth) {
        const Polygon face = ellipse(end.centre, end.radii);
        picture.addPath({&face, 1}, fmt::format(R"(fill="{}" {})", picture.paint(*lid, Finish::named("soft")),
                                                stroke(colour.tone(kEdgeTone), 1.8)));
    }
}

}  // namespace quillo::roomtool
