#include "match/model_interface.h"

#include "board/level/level_config.h"
#include "engine/inject/container.h"
#include "engine/scene/stage.h"
#include "match/level/add_moves_command.h"
#include "match/level/level_replay_command.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void ModelInterface::inject(engine::Injector& in) {
    in(levelReplayRequestCommand);
    in(levelReplayCommand);
    in(addMovesCommand);
}

void ModelInterface::addMoves() {
    addMovesCommand->Execute();
}

void ModelInterface::addMovesForAD() {
    addMovesCommand->addMovesForAD();
}

void ModelInterface::replayLevel() {
    levelReplayCommand->Execute();
}

void ModelInterface::requestLevelReplay() {
    levelReplayRequestCommand->Execute();
}

void ModelInterface::rollbackLevel() {
    engine::stage().loadScene(QuilloRoomRoot::SCENE);
}

bool ModelInterface::elementNeedsToFlyToGoal(const GoalDescriptor& descriptor) const {
    return LevelConfig::current().Objective().getGoalRest(descriptor) > 0;
}

}  // namespace quillo
