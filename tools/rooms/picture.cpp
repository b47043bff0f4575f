/*
 * Builds the SVG text of a picture in two stores: shapes are appended to the body, while
 * gradients, patterns, clips and filters go into a map of definitions. The methods that define
 * something return its reference, or a bare colour, to be put among the attributes given to
 * addPath. Ids come from a hash of a definition's attributes and content, not from a counter.
 * Bounds and outlines are not worked out here: they are only merged when one picture is added to
 * another.
 */
#include "rooms/picture.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace quillo::roomtool {
namespace {

constexpr std::string_view kLinear = "linearGradient", kRadial = "radialGradient";
const std::vector<Finish::Stop> kLit{{0, 0.26}, {0.5, 0}, {1, -0.14}};
// The tone stays 0 while the opacity falls from 1 to 0.42 at 40% of the way, and to 0 at the end.
const std::vector<Finish::Stop> kFading{{0, 0}, {0.4, 0, 0.42}, {1, 0, 0}};

// The entries copy kLit and kFading when the program starts, so both must stay defined above this
// map.
const std::map<std::string_view, Finish> kFinishes{
    {"body", {kLinear, R"(x2=".3" y2="1")", kLit, true}},
    {"ball", {kRadial, R"(cx=".35" cy=".28" r=".85")", {{0, 0.45}, {0.5, 0}, {1, -0.26}}, true}},
    {"tube", {kLinear, "", {{0, 0}, {0.24, 0.38}, {0.55, 0}, {1, -0.26}}, true}},
    {"metal", {kLinear, R"(y2=".25")", {{0, -0.05}, {0.22, 0.7}, {0.45, 0}, {0.78, -0.22}, {1, 0.1}}, true}},
    {"lit", {kRadial, R"(cy=".65" r=".75")", {{0, 0.9}, {0.55, 0.35}, {1, 0}}, true}},
    {"hollow", {kLinear, R"(x2=".15" y2="1")", {{0, -0.26}, {0.45, -0.05}, {1, 0.05}}, true}},
    {"even", {"", "", {}, true}},
    {"soft", {kLinear, R"(x2=".3" y2="1")", kLit}},
    {"flat", {}},
    {"blur", {"", "", {}, false, 12}},
    {"glow", {kRadial, "", kFading}},
    {"fade-down", {kLinear, R"(x2="0" y2="1")", kFading}},
    {"fade-up", {kLinear, R"(x2="0" y1="1")", kFading}},
    {"fade-right", {kLinear, "", kFading}},
    {"fade-left", {kLinear, R"(x1="1" x2="0")", kFading}},
};

/// FNV-1a: the same on every machine, so that the output is too.
uint64_t digest(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325;
    // The unsigned char matters: where char is signed, bytes above 127 would turn negative and
    // change the hash.
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

std::string pathData(std::span<const Polygon> runs, bool closed) {
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    std::string data;
    for (const Polygon& run : runs) {
        char before = 'M';
        for (const Point point : run) {
            // In SVG, pairs that follow the first one after an M are lines, so no L is needed:
            // (1.26, 2.5) and (8.5, 2.5), closed, give "M1.3 2.5 8.5 2.5Z".
            fmt::format_to(std::back_inserter(data), "{}{} {}", before, tenths(point.x), tenths(point.y));
            before = ' ';
        }
        if (closed) data += 'Z';
    }
    return data;
}

}  // namespace

const Finish& Finish::named(std::string_view name) {
    const auto found = kFinishes.find(name);
    if (found == kFinishes.end()) throw std::invalid_argument(fmt::format("unknown finish \"{}\"", name));
    return found->second;
}

std::string Picture::define(std::string_view tag, const std::string& attributes, const std::string& content) {
    // The letter comes first because an XML id may not start with a digit; the shift leaves 48
    // bits, at most 12 hex digits.
    const std::string id = fmt::format("d{:x}", digest(attributes + content) >> 16);
    if (!definitions.contains(id)) {
        definitions[id] = fmt::format("<{0} id=\"{1}\" {2}>{3}</{0}>\n", tag, id, attributes, content);
    }
    return "url(#" + id + ")";
}

std::string Picture::paint(Colour colour, const Finish& finish) {
    // Without stops there is one even colour and nothing to define, as for "even", "flat" and
    // "blur"; the finish's blur is left to the caller.
    if (finish.stops.empty()) return "#" + colour.hex();
    std::string stops;
    for (const auto& [offset, tone, opacity] : finish.stops) {
        stops += fmt::format(R"(<stop offset="{}" stop-color="#{}" stop-opacity="{}"/>)", offset,
                             colour.tone(tone).hex(), opacity);
    }
    return define(finish.tag, std::string(finish.geometry), stops);
}

std::string Picture::pattern(const Element& tile, Colour ink) {
    // The group sets both color and fill, so tile shapes that name currentColor and those that
    // name no fill both take the ink.
    return define("pattern",
                  fmt::format(R"(patternUnits="userSpaceOnUse" width="{}" height="{}")", tile.number("width"),
                              tile.number("height")),
                  fmt::format(R"(<g color="#{0}" fill="#{0}">{1}</g>)", ink.hex(), tile.content()));
}

std::string Picture::clip(std::span<const Polygon> shape) {
    return define("clipPath", "", fmt::format(R"(<path d="{}"/>)", pathData(shape, true)));
}

std::string Picture::blur(int deviation, const Box& area) {
    // The filter cuts off whatever falls outside its region, so the area must already leave room
    // for the blur to spread. Without the sRGB setting, SVG filters would mix colours in linear
    // RGB.
    return define("filter",
                  fmt::format(R"(filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" )"
                              R"(x="{:.0f}" y="{:.0f}" width="{:.0f}" height="{:.0f}")",
                              area.low.x, area.low.y, area.size().x, area.size().y),
                  fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", deviation));
}

void Picture::addPath(std::span<const Polygon> runs, std::string_view attributes, bool closed) {
    if (!runs.empty()) body += fmt::format("<path d=\"{}\" {}/>\n", pathData(runs, closed), attributes);
}

void Picture::add(const Picture& other) {
    body += other.body;
    definitions.insert(other.definitions.begin(), other.definitions.end());
    bounds.add(other.bounds);
    solids.insert(solids.end(), other.solids.begin(), other.solids.end());
}

std::string Picture::definitionsText() const {
    std::string text;
    // Definitions come out sorted by id, not in the order in which they were made.
    for (const auto& [id, definition] : definitions) text += definition;
    return text;
}

}  // namespace quillo::roomtool
