#pragma once

#include "core/token.h"
#include "match/match_game_command.h"

namespace quillo {

/// Takes the board view's reports that an element's animation has ended.
class ElementResponseCommand final : public MatchGameCommand {
public:
    /// A second report, or one for an unknown token, is harmless.
    void SetElementActionComplete(Token elementToken);
};

}  // namespace quillo
