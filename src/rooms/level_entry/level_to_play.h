#pragma once

namespace quillo {

class Player;

/// Makes `level` the one to play, as the room's Play button picks it: the definition is the variant of the player's
/// test group where one exists, and the common one otherwise, and the match scene chooses its tutorial by the same
/// group. Gives false, with the reason logged, for a level that does not load; the level to play is then unchanged.
bool LoadLevelToPlay(Player& player, int level);

}  // namespace quillo
