#pragma once

namespace quillo {

/// The colour of a piece. NONE on a piece being created asks for one of the level's colours at random.
enum class ElementColor { NONE, RED, YELLOW, ORANGE, PURPLE, GREEN, BLUE };

}  // namespace quillo
