#pragma once

#include <glm/mat4x4.hpp>

#include <optional>

#include "rooms/camera.h"
#include "rooms/picture.h"

namespace quillo::roomtool {

/// Draws one shape of the kit in perspective, and gives it the look that all things share:
/// lit from the upper left, outlined in its own darker colour, with a highlight.
struct Brush {
    Picture& picture;
    const Camera& camera;
    /// From the shape's own centimetres to the room's.
    glm::dmat4 frame;
    /// Shapes outside are dropped.
    Box view;
    Colour colour;
    const Finish& finish;
    /// A fill laid over the face; empty for none.
    std::string pattern;

    std::vector<Polygon> project(std::vector<Polygon> shape, double z = 0) const;

    /// A face and, with a depth, the sides that lead back from it. `gloss` suits convex shapes.
    void slab(const std::vector<Polygon>& shape, double depth, bool gloss) const;
    /// A line; with a solid finish, a rod.
    void line(const std::vector<Polygon>& runs, double width) const;
    /// Turns a profile (x is the radius), given from the bottom up, about the y axis.
    /// Without a lid it is only the near half: a band around something else.
    void lathe(const Polygon& profile, std::optional<Colour> lid) const;

private:
    glm::dvec3 place(Point point, double z = 0) const { return frame * glm::dvec4(point, z, 1); }
    /// Notes what a shape covers. False when it cannot be seen.
    bool claim(std::span<const Polygon> shape, double margin) const;
    void outline(std::span<const Polygon> shape) const;
    void sides(const std::vector<Polygon>& shape, double depth) const;
    void fill(std::span<const Polygon> shape, Colour tone, const std::string& more) const;
    void highlight(Polygon face) const;
};

}  // namespace quillo::roomtool
