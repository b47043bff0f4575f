/*
 * Reads hex colours, derives lighter and darker tones from them and looks up colours by name. A
 * token runs through the palette first and through the hex parser if no name matches, and its
 * signs then become one tone amount. Channels are kept as fractions from 0 to 1 until they are
 * written out.
 */
#include "rooms/colour.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/exponential.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace quillo::roomtool {
namespace {

constexpr double kToneStep = 0.2;
constexpr glm::dvec3 kSunlight{1, 0.99, 0.95};
/// How much of each channel the deepest shade loses. Green goes first, which keeps shades warm rather than muddy.
constexpr glm::dvec3 kShadeLoss{0.66, 0.72, 0.68};

}  // namespace

Colour Colour::parse(std::string_view text) {
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    }
    // Integer division gives 1 for the four characters of "#f80" and 2 for seven; a single digit
    // is divided by 15, so f is full strength in both forms.
    const size_t digits = text.size() / 3;
    Colour colour;
    for (int channel = 0; channel < 3; ++channel) {
        const int value = std::stoi(std::string(text.substr(1 + channel * digits, digits)), nullptr, 16);
        colour.rgb[channel] = value / (digits == 1 ? 15.0 : 255.0);
    }
    return colour;
}

Colour Colour::tone(double amount) const {
    amount = std::clamp(amount, -1.0, 1.0);
    if (amount >= 0) return {glm::mix(glm::pow(rgb, glm::dvec3(1 - 0.55 * amount)), kSunlight, 0.7 * amount)};
    // The floor keeps black from dividing by zero.
    const double brightest = std::max({rgb.r, rgb.g, rgb.b, 1e-3});
    // Pale colours gain the most saturation, or their shades would be grey.
    const double paleness = std::min({rgb.r, rgb.g, rgb.b}) / brightest;
    // `amount` is negative here, so the exponent is at least 1. At -1 a pure hue gets 1.5 and
    // white 3.9; the brightest channel, being 1 after the division, is not changed by the power.
    const double deepening = 1 - (0.5 + 2.4 * paleness * paleness) * amount;
    return {brightest * glm::pow(rgb / brightest, glm::dvec3(deepening)) * (1.0 + kShadeLoss * amount)};
}

std::string Colour::hex() const {
    return fmt::format("{:02x}{:02x}{:02x}", std::lround(rgb.r * 255), std::lround(rgb.g * 255),
                       std::lround(rgb.b * 255));
}

Colour Palette::resolve(std::string_view token) const {
    // "main++-" splits into "main" and "++-", a net single step or 0.2. A token of signs alone
    // leaves an empty name.
    const std::string_view name = token.substr(0, token.find_last_not_of("+-") + 1);
    const std::string_view steps = token.substr(name.size());
    const double amount = kToneStep * double(std::ranges::count(steps, '+') - std::ranges::count(steps, '-'));
    const auto found = colours.find(name);
    return (found != colours.end() ? found->second : Colour::parse(name)).tone(amount);
}

Palette Palette::rotated(int steps) const {
    constexpr std::array kRoles{"main", "accent", "extra"};
    Palette result = *this;
    // Reads from this palette, not from `result`, whose earlier roles are already replaced. One
    // step gives main the accent, accent the extra and extra the main colour.
    for (size_t i = 0; i < kRoles.size(); ++i) result.colours[kRoles[i]] = resolve(kRoles[(i + steps) % kRoles.size()]);
    return result;
}

}  // namespace quillo::roomtool
