#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "board/cell.h"
#include "core/booster_type.h"
#include "engine/base/geometry.h"

namespace quillo {

/// One step of a level's tutorial as it is written down, with cells where TutorialData has positions.
struct TutorialScriptStep {
    struct Swap {
        CellRC from;
        CellRC to;
    };
    /// Of the step's target.
    struct Tap {};
    /// Points at a hand booster's button, and gives the player some if that has not happened yet.
    struct Gift {
        BoosterType handBooster;
        std::string_view flagName;
        float holeRise = 0;
        float arrowRise = 0;
    };

    std::string_view text;
    Vec2 bubble{0, 60};
    std::vector<CellRC> holes;
    std::variant<std::monostate, CellRC, Vec2> arrow;
    /// Unless it is a turn, the bubble's button ends the step.
    std::variant<std::monostate, Swap, Tap, Gift> action;
    /// Whatever the step before has left in this cell, a moment after its turn, is the step's target.
    std::optional<CellRC> target;
};

/// The tutorial of a level; empty for most. Players of the test group meet two of the elements in the other order.
std::vector<TutorialScriptStep> tutorialScript(int levelNumber, bool isLevelTester);

}  // namespace quillo
