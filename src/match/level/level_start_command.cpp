/*
 * Requests the board and continues by the reply: set-up if it was built, otherwise a report to the
 * view that the level cannot be played.
 */
#include "match/level/level_start_command.h"

#include "board/level/level_config_service.h"
#include "engine/inject/container.h"
#include "match/level/level_setup_command.h"
#include "match/match_view_interface.h"

namespace quillo {

void LevelStartCommand::inject(engine::Injector& in) {
    MatchGameCommand::inject(in);
    in(levelConfigService);
    in(levelSetupCommand);
}

void LevelStartCommand::Execute() {
    // Registered before the request, so a reply given during `request` itself is not missed.
    levelConfigService->onComplete(engine::guarded(*this, [this](bool built) { onLevelConfigComplete(built); }));
    levelConfigService->request();
}

void LevelStartCommand::onLevelConfigComplete(bool built) {
    if (built) {
        levelSetupCommand->Execute();
    } else {
        viewInterface->onLevelUnplayable();
    }
}

}  // namespace quillo
