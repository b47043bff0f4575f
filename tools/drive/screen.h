#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

/// What a player sees on the screen right now.
namespace quillo::screen {

/// A control that a tap would reach.
struct Button {
    std::string name;
    std::vector<std::string> handlers;
    std::string text;
    /// Where to tap it, in window pixels.
    Vec2 point{0};

    bool answersTo(const std::string& target) const;
};

/// Bottom first.
std::vector<Button> buttons();
/// The visible labels, in drawing order.
std::vector<std::string> texts();
/// Those among them that spill out of their box, or hold a character that no font has.
std::vector<std::string> flawedTexts();
/// The kinds of the open popups, bottom first.
std::vector<std::string> popups();

}  // namespace quillo::screen
