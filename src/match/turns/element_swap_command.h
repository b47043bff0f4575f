#pragma once

#include "board/element_data.h"
#include "match/turns/user_turn_command.h"

namespace quillo {

class IElement;

/// The turn in which the player drags a piece onto its neighbour.
class ElementSwapCommand final : public UserTurnCommand {
public:
    /// Gives whether the swap was accepted, which costs a move. One that leads to nothing is shown and undone.
    bool Execute(ElementSwapData swapData);

    /// For the board view, once it has reported both pieces of an accepted swap.
    void onSwapFinish(ElementSwapData swapData);

private:
    void strikeSwapped(IElement& origin, IElement& destination);
};

}  // namespace quillo
