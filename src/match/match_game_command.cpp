/*
 * Injects what match commands share and starts their routines on the scene's root.
 */
#include "match/match_game_command.h"

#include "board/grid.h"
#include "core/player/player.h"
#include "engine/inject/container.h"
#include "engine/inject/view.h"
#include "match/match_view_interface.h"

namespace quillo {

void MatchGameCommand::inject(engine::Injector& in) {
    engine::ContextView* contextView = nullptr;
    in(contextView);
    // Kept as a handle, which `startRoutine` can test for a root that is gone.
    root = contextView;
    in(viewInterface);
    in(grid);
    in(player);
}

engine::RoutineHandle MatchGameCommand::startRoutine(engine::Routine routine) {
    return root ? engine::startRoutine(*root, std::move(routine)) : engine::RoutineHandle();
}

}  // namespace quillo
