#pragma once

namespace quillo {

class Player;

/// Starts or extends the player's infinite lives and fills the ordinary ones. It also ends the special offer for good.
void grantInfiniteLife(Player& player, int minutes);

}  // namespace quillo
