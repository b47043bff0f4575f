#pragma once

#include "rooms/colour.h"
#include "rooms/element.h"
#include "rooms/geometry.h"

namespace quillo::roomtool {

/// How a colour is spread over a shape.
struct Finish {
    struct Stop {
        double offset, tone, opacity = 1;
    };
    /// The gradient's element and its geometry; empty for an even colour.
    std::string_view tag, geometry;
    std::vector<Stop> stops;
    /// A thing rather than light or paint: it has an outline and can be tapped.
    bool solid = false;
    /// Standard deviation, in canvas units.
    int blur = 0;

    /// Throws std::invalid_argument for an unknown name.
    static const Finish& named(std::string_view name);
};

/// Plain SVG in canvas units, with what it covers.
struct Picture {
    std::string body;
    /// By id. An id follows from its content, so pictures can be joined.
    std::map<std::string, std::string> definitions;
    Box bounds;
    /// The outlines of the things in it.
    std::vector<Polygon> solids;

    /// These define what they name and return the value of an attribute.
    std::string paint(Colour colour, const Finish& finish);
    std::string pattern(const Element& tile, Colour ink);
    std::string clip(std::span<const Polygon> shape);
    std::string blur(int deviation, const Box& area);

    void addPath(std::span<const Polygon> runs, std::string_view attributes, bool closed = true);
    /// Draws another picture over this one.
    void add(const Picture& other);
    std::string definitionsText() const;

private:
    std::string define(std::string_view tag, const std::string& attributes, const std::string& content);
};

}  // namespace quillo::roomtool
