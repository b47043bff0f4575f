#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/cell.h"
#include "core/booster_type.h"
#include "core/token.h"
#include "engine/base/geometry.h"

namespace quillo {

/// What a tutorial step lets the player do.
enum class TutorialActionType { TAP_ELEMENT, TAP_BOOSTER, SWAP_ELEMENT, TAP_SCREEN, TAP_OR_SWAP_ELEMENT, NOTIFICATION };

/// One step of a level's tutorial. Positions are in the tutorial view's own space.
///
/// By default no turn passes, since a cell cannot be swapped with itself: only the bubble's button ends the step.
struct TutorialData {
    std::vector<Vec2> centerRects;  ///< The centres of the holes in the shroud.
    float holeSize = 128;
    Vec2 hintPos{0};
    Vec2 arrowPos{0, 1000};          ///< Off the screen.
    std::string txtButton = "SKIP";  ///< Empty hides the button.
    std::string txtHint;
    TutorialActionType actionType = TutorialActionType::SWAP_ELEMENT;
    CellRC targetElementCellRC1;
    CellRC targetElementCellRC2;
    std::vector<Token> targetableTokens;
    BoosterType targetBoosterType = BoosterType::NONE;
    std::function<void()> callBack;  ///< Run when the player's action hides the step. May be empty.

    bool IsTapType() const {
        return actionType == TutorialActionType::TAP_ELEMENT || actionType == TutorialActionType::TAP_OR_SWAP_ELEMENT;
    }
    bool IsSwapType() const {
        return actionType == TutorialActionType::SWAP_ELEMENT || actionType == TutorialActionType::TAP_OR_SWAP_ELEMENT;
    }
    bool IsNotificationType() const { return actionType == TutorialActionType::NOTIFICATION; }

    bool asksForSwap(CellRC one, CellRC other) const;
    bool asksForTap(Token element) const;
    bool asksForHandBooster(BoosterType type) const;
};

}  // namespace quillo
