/*
 * Turns trees of kit elements into SVG pictures as a camera sees them. Painting starts with one
 * Context, which holds the frame, the view, the current colour and a seed; drawAll has copies
 * expand each element into one Context per copy, and draw sends each on to a group, a used part or
 * a shape. Groups and parts lead back to drawAll, while shapes end in a Brush that adds to the
 * Picture, later ones over earlier ones. Contexts are copied on the way down, so what an element
 * sets reaches its children but not its siblings.
 */
#include "rooms/painter.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "rooms/content_error.h"

namespace quillo::roomtool {
namespace {

// Turns a part that uses itself, directly or through others, into an error instead of endless
// recursion. Groups, uses and shapes each add a level.
constexpr int kDeepestNesting = 24;
// The limit for a single element, before a mirror doubles its copies.
constexpr int kMostCopies = 4000;
constexpr std::string_view kShadowColour = "#3a1c22";
constexpr glm::dvec3 kAxisY{0, 1, 0}, kAxisZ{0, 0, 1};
/// Lays a drawing on the floor: its y runs towards the viewer, and its depth goes down.
constexpr glm::dmat4 kLay{1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};

// Multiplies each transform onto the right of the frame, so the last one listed acts on the
// drawing first, as in SVG. Numbers left out count as 0, so translate(10) moves along x alone.
glm::dmat4 transformed(glm::dmat4 frame, std::string_view list) {
    for (size_t at = 0; (at = list.find_first_not_of(' ', at)) != std::string_view::npos;) {
        // Without an opening bracket the second search starts at npos and fails as well, so
        // testing close covers both.
        const size_t open = list.find('(', at), close = list.find(')', open);
        if (close == std::string_view::npos) throw std::invalid_argument("a transform lacks its brackets");
        const std::string_view name = list.substr(at, open - at);
        std::vector<double> n = parseNumbers(list.substr(open + 1, close - open - 1));
        // Noted before the padding with zeros, as scale(2) could not be told from scale(2 0)
        // afterwards.
        const size_t given = n.size();
        n.resize(3);
        if (name == "translate") {
            frame = glm::translate(frame, {n[0], n[1], n[2]});
        } else if (name == "scale") {
            // One number scales both axes. Depth takes the size of the x scale without its sign,
            // so scale(-2 3) gives -2, 3 and 2, and a flip leaves front and back in place.
            frame = glm::scale(frame, {n[0], n[given > 1], std::abs(n[0])});
        } else if (name == "rotate") {
            const glm::dvec3 pivot{n[1], n[2], 0};
            frame = glm::translate(glm::rotate(glm::translate(frame, pivot), glm::radians(n[0]), kAxisZ), -pivot);
        } else if (name == "turn") {
            frame = glm::rotate(frame, glm::radians(n[0]), kAxisY);
        } else if (name == "lay") {
            // The shift is applied outside kLay, so it runs along the upright y axis and not
            // across the floor.
            frame = glm::translate(frame, n[0] * kAxisY) * kLay;
        } else {
            throw std::invalid_argument(fmt::format("unknown transform \"{}\"", name));
        }
        at = close + 1;
    }
    return frame;
}

std::vector<Polygon> outlineOf(const Element& shape) {
    if (shape.tag == "rect") {
        const Point corner{shape.number("x"), shape.number("y")};
        return {roundedRectangle({corner, corner + Point(shape.number("width"), shape.number("height"))},
                                 shape.number("rx"))};
    }
    if (shape.tag == "circle" || shape.tag == "ellipse") {
        const double r = shape.number("r");
        return {ellipse({shape.number("cx"), shape.number("cy")}, {shape.number("rx", r), shape.number("ry", r)})};
    }
    if (shape.tag == "path" || shape.tag == "lathe") return flattenPath(shape.text("d"));
    throw std::invalid_argument(fmt::format("<{}> is not a shape", shape.tag));
}

// Spreads neighbouring seeds far apart, by unsigned arithmetic that may wrap. It has no state, so
// a drawing comes out the same on each run.
unsigned scramble(unsigned value) {
    value = (value ^ (value >> 15)) * 0x2c1b3c6dU;
    value = (value ^ (value >> 12)) * 0x297a2d39U;
    return value ^ (value >> 15);
}

}  // namespace

Picture Painter::paint(const Element& drawing, const glm::dmat4& frame) const {
    Picture picture;
    drawAll(picture, {&drawing, 1}, {.frame = frame, .current = palette.resolve("main")});
    return picture;
}

Picture Painter::contactShadow(const Box& footprint, const glm::dmat4& frame) const {
    constexpr double kSpread = 4, kRoundness = 30;
    constexpr glm::dvec3 kAwayFromLight{3, 0, 1};
    Picture shadow;
    const Brush brush{shadow,
                      camera,
                      glm::translate(frame, kAwayFromLight) * kLay,
                      kStage,
                      Colour::parse(kShadowColour),
                      Finish::named("blur")};
    brush.slab({roundedRectangle(footprint.grown(kSpread), kRoundness)}, 0, false);
    shadow.body = "<g opacity=\".34\">" + shadow.body + "</g>\n";
    return shadow;
}

// Works on outlines that are already projected, so it needs no camera: the silhouette is moved by
// a fixed offset on the canvas and blurred.
Picture Painter::wallShadow(const Picture& thing) {
    constexpr int kBlur = 5;
    constexpr Point kOffset{7, 10};
    Picture shadow;
    std::vector<Polygon> shape = thing.solids;
    for (Polygon& polygon : shape) {
        for (Point& point : polygon) point += kOffset;
    }
    // The margin of 15, three times the blur, leaves room for the soft edge. An empty box stays
    // empty when grown, so a thing without solids gives an empty picture.
    shadow.bounds = Box::around(shape).grown(3 * kBlur).within(kStage);
    if (shadow.bounds.empty()) return {};
    shadow.addPath(shape, fmt::format(R"(fill="{}" fill-opacity=".28" filter="{}")", kShadowColour,
                                      shadow.blur(kBlur, shadow.bounds)));
    return shadow;
}

std::vector<Painter::Context> Painter::copies(const Element& element, const Context& outer) const {
    const auto repeat = element.numbers("repeat", {1, 0, 0, 0});
    const auto rows = element.numbers("rows", {1, 0, 0});
    const auto spin = element.numbers("spin", {1, 0});
    if (repeat[0] * rows[0] * spin[0] > kMostCopies) throw std::invalid_argument("too many copies");
    // A spin comes before the scale, or it would skew the copies.
    const std::string_view transform = element.text("transform");
    // Splits the list at its first scale, and min turns a search that found none into an empty
    // second half. In "translate(5 0) scale(2) rotate(30)" the rotation belongs to the second half
    // too.
    const size_t scaleAt = std::min(transform.find("scale"), transform.size());
    const glm::dmat4 own =
        transformed(glm::translate(glm::dmat4(1), element.number("z") * kAxisZ), transform.substr(0, scaleAt));
    const glm::dmat4 scale = transformed(glm::dmat4(1), transform.substr(scaleAt));
    const bool repeats = element.has("repeat") || element.has("rows") || element.has("spin");

    std::vector<Context> all;
    for (int side = 0; side < (element.has("mirror") ? 2 : 1); ++side) {
        // The second side flips the outer frame before offsets and transforms apply, so a whole
        // row of copies is mirrored about the parent's x = 0.
        const glm::dmat4 base = glm::scale(outer.frame, {side ? -1 : 1, 1, 1});
        for (int row = 0; row < rows[0]; ++row) {
            for (int i = 0; i < repeat[0]; ++i) {
                // Odd rows are shifted like bricks. With repeat "3 20 0 0" and rows "2 10 5", the
                // last copy of the second row stands at x = 2 * 20 + 5 = 45 and y = 10.
                const glm::dvec3 offset{i * repeat[1] + (row % 2) * rows[2], i * repeat[2] + row * rows[1],
                                        i * repeat[3]};
                for (int turn = 0; turn < spin[0]; ++turn) {
                    Context& copy = all.emplace_back(outer);
                    copy.frame =
                        glm::rotate(glm::translate(base, offset) * own, glm::radians(turn * spin[1]), kAxisZ) * scale;
                    // The sum makes two colours alternate both along a row and from row to row. An
                    // element that doesn't repeat keeps its parent's number, so the shapes in a
                    // repeated group change colour with the group.
                    if (repeats) copy.copy = row + i + turn;
                    // The size already counts this copy, so the numbers start at 1 and differ
                    // between copies. Siblings count from the same outer seed, so their first
                    // copies vary alike.
                    copy.seed = scramble(outer.seed + all.size());
                    ++copy.nesting;
                }
            }
        }
    }
    return all;
}

void Painter::drawAll(Picture& picture, std::span<const Element> elements, const Context& outer) const {
    // Of two arms of a sofa, the one whose outer side faces the viewer hides what lies between them.
    const auto facesOutwards = [&](const Element& element, const Context& copy) {
        // A group or a use has no outline of its own, so its origin stands for its middle.
        const double x = element.tag == "g" || element.tag == "use" ? 0 : Box::around(outlineOf(element)).centre().x;
        const glm::dvec3 arm = copy.frame * glm::dvec4(x, 0, 0, 1), across = outer.frame[0];
        // Positive when the arm lies on the same side of the middle as the eye lies of the arm.
        // With the eye at 200, an arm at 50 gives 50 * 150 and is postponed, while one at -50
        // gives -50 * 250 and is drawn in turn.
        return glm::dot(arm - glm::dvec3(outer.frame[3]), across) * glm::dot(camera.eye - arm, across) > 0;
    };
    Postponed postponed;
    for (const Element& element : elements) {
        try {
            for (const Context& copy : copies(element, outer)) {
                if (element.text("mirror") == "sides" && facesOutwards(element, copy)) {
                    postponed.emplace_back(&element, copy);
                } else {
                    draw(picture, element, copy);
                }
            }
        } catch (const std::invalid_argument& error) {
            throw ContentError(element.place, error.what());
        }
    }
    for (const auto& [element, copy] : postponed) draw(picture, *element, copy);
}

void Painter::draw(Picture& picture, const Element& element, Context context) const {
    if (context.nesting > kDeepestNesting) throw std::invalid_argument("a part uses itself");
    // Resolved while the context still holds the inherited colour, so "current" in this attribute
    // means the parent's.
    if (element.has("color")) context.current = colour(element, "color", context);
    Picture translucent;
    Picture& target = element.has("opacity") ? translucent : picture;
    if (element.tag == "g") {
        drawGroup(target, element, context);
    } else if (element.tag == "use") {
        const std::string_view id = element.text("href").substr(element.text("href").starts_with('#'));
        // Slots are looked up first, so one with the id of a kit part takes that part's place.
        const auto slot = slots.find(id);
        drawAll(target, {slot != slots.end() ? slot->second : &kit.part(id), 1}, context);
    } else {
        drawShape(target, element, context);
    }
    // Empty without an opacity, as the drawing then went straight into picture, and also when
    // nothing was drawn.
    if (translucent.body.empty()) return;
    // A group with an opacity is drawn on a layer of its own, which a single shape can do without.
    const auto form = element.tag == "g" || element.tag == "use"
                          ? "<g opacity=\"{0}\">{1}</g>\n"
                          : "<g fill-opacity=\"{0}\" stroke-opacity=\"{0}\">{1}</g>\n";
    translucent.body = fmt::format(fmt::runtime(form), element.number("opacity"), translucent.body);
    picture.add(translucent);
}

void Painter::drawGroup(Picture& picture, const Element& group, Context context) const {
    if (!group.has("clip") || group.children.empty()) return drawAll(picture, group.children, context);

    const std::span<const Element> children = group.children;
    // The first child is the opening: it is drawn as usual, and the others are clipped to its
    // outline.
    drawAll(picture, children.first(1), context);
    // Serves only to project the outline, with the frame of the first child's first copy, so that
    // the clip matches what was just drawn.
    const Brush brush{picture,      camera, copies(children[0], context).at(0).frame,
                      context.view, {},     Finish::named("flat")};
    const std::vector<Polygon> opening = brush.project(outlineOf(children[0]));
    context.view = context.view.within(Box::around(opening));
    Picture inside;
    drawAll(inside, children.subspan(1), context);
    // What shows through the opening must not add to the silhouette, from which wallShadow, for
    // one, makes its shape.
    inside.solids.clear();
    inside.body = fmt::format("<g clip-path=\"{}\">\n{}</g>\n", inside.clip(opening), inside.body);
    picture.add(inside);
}

void Painter::drawShape(Picture& picture, const Element& shape, const Context& context) const {
    const bool isLine = shape.has("stroke"), isLathe = shape.tag == "lathe";
    Brush brush{picture,
                camera,
                context.frame,
                context.view,
                colour(shape, isLine ? "stroke" : "fill", context),
                Finish::named(shape.text("finish", isLathe ? "tube" : "body"))};
    if (const auto pattern = shape.words("pattern"); !pattern.empty()) {
        brush.pattern =
            picture.pattern(kit.part(pattern[0]), resolve(pattern.size() > 1 ? pattern[1] : "white", context));
    }
    std::vector<Polygon> outline = outlineOf(shape);
    if (isLine) {
        // Adds the first point again to close the line. A path is left alone, as its own data says
        // whether it closes.
        if (shape.tag != "path") outline[0].push_back(Point(outline[0].front()));
        brush.line(outline, shape.number("stroke-width", 1));
    } else if (!isLathe) {
        brush.slab(outline, shape.number("depth"), shape.tag != "path");
    } else if (shape.text("lid") == "none") {
        brush.lathe(outline[0], std::nullopt);
    } else {
        // Without a lid attribute the lid takes a tone of the body's colour; "none" above leaves
        // the shape open.
        brush.lathe(outline[0], shape.has("lid") ? colour(shape, "lid", context) : brush.colour.tone(0.15));
    }
}

Colour Painter::colour(const Element& element, std::string_view attribute, const Context& context) const {
    const auto choices = element.words(attribute);
    if (choices.empty()) throw std::invalid_argument(fmt::format("no {} is given", attribute));
    // Maps the seed to -1 to 1 in steps of 0.01: a remainder of 150 gives 0.5, and with a vary of
    // 0.1 the tone is 0.05.
    const double chance = context.seed % 201 / 100.0 - 1;
    // The copies go through the listed colours in turn, so with two colours copy 3 takes the
    // second.
    return resolve(choices[context.copy % choices.size()], context).tone(element.number("vary") * chance);
}

Colour Painter::resolve(std::string_view token, const Context& context) const {
    // A palette of one entry lets the inherited colour go through the same resolve as named ones.
    // Being tested first, it hides any palette colour whose name starts with "current".
    if (token.starts_with("current")) return Palette{{{"current", context.current}}}.resolve(token);
    return palette.resolve(token);
}

}  // namespace quillo::roomtool
