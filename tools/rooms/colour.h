#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>

namespace quillo::roomtool {

/// A colour and the ramp of lighter and darker tones that belongs to it.
struct Colour {
    glm::dvec3 rgb{};

    /// Reads "#rgb" or "#rrggbb". Throws std::invalid_argument for anything else.
    static Colour parse(std::string_view text);

    /// From -1 (deep, saturated shade) through 0 (this colour) to 1 (nearly white).
    Colour tone(double amount) const;
    /// Six digits, without the "#".
    std::string hex() const;
};

/// The colours that the kit's drawings ask for by name.
struct Palette {
    std::map<std::string, Colour, std::less<>> colours;

    /// A name or a "#" colour, made a step lighter by each "+" after it and a step darker by each "-".
    Colour resolve(std::string_view token) const;
    /// "main", "accent" and "extra" change places, so that each variant of an item leads with another colour.
    Palette rotated(int steps) const;
};

}  // namespace quillo::roomtool
