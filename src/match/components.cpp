#include "match/components.h"

#include "match/match_game_root.h"

namespace quillo {

void registerMatchComponents(engine::ComponentRegistry& registry) {
    registry.add<MatchGameRoot>("MatchGameRoot");
}

}  // namespace quillo
