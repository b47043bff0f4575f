#pragma once

namespace quillo {

/// Makes the game's components and contexts known to the running engine's templates.
void registerGame();

}  // namespace quillo
