/*
 * Tests a player's move against what the step asks for; a TAP_OR_SWAP_ELEMENT step can accept both
 * a swap and a tap.
 */
#include "match/tutorial/tutorial_data.h"

#include <algorithm>

namespace quillo {

bool TutorialData::asksForSwap(CellRC one, CellRC other) const {
    // The two cells match in either order, so dragging from the second to the first counts too.
    return IsSwapType() && ((one == targetElementCellRC1 && other == targetElementCellRC2) ||
                            (one == targetElementCellRC2 && other == targetElementCellRC1));
}

bool TutorialData::asksForTap(Token element) const {
    return IsTapType() && std::ranges::find(targetableTokens, element) != targetableTokens.end();
}

bool TutorialData::asksForHandBooster(BoosterType type) const {
    return actionType == TutorialActionType::TAP_BOOSTER && targetBoosterType == type;
}

}  // namespace quillo
