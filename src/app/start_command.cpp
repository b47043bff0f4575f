/*
 * Waits one frame before executing the injected load command, so injection must be complete by the
 * time the routine resumes.
 */
#include "app/start_command.h"

#include "engine/inject/container.h"
#include "online/server/load_from_server_commands.h"

namespace quillo {

void StartCommand::inject(engine::Injector& injector) {
    RoomCoroutineAbstract::inject(injector);
    injector(loadSelfDataFromServerCommand);
}

engine::Routine StartCommand::loadNextFrame() {
    co_await engine::nextFrame();
    loadSelfDataFromServerCommand->Execute();
}

}  // namespace quillo
