#pragma once

#include "engine/base/random.h"
#include "levels/level_draft.h"

namespace quillo::leveltool {

enum class Verdict {
    Good,
    TooEasy,
    TooHard,
    /// It breaks a rule, is shuffled too often, or is won by luck as well as by thought.
    Poor,
};

/// Sets the open goals and the moves so that the greedy bot wins as often as the campaign wants. Unless the verdict is
/// Good, the level is of no use. Throws if a game stalls, which is a fault of the rules and not of the level.
Verdict tune(LevelDraft& level, engine::Random& random);

/// Sets only the moves, however the level plays.
void setMoves(LevelDraft& level, engine::Random& random);

}  // namespace quillo::leveltool
