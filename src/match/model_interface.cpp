/*
 * Passes requests from the level's popups on to the commands that carry them out, and keeps no
 * level state of its own. Those calls go straight through pointers that inject fills, so injection
 * has to come first; elementNeedsToFlyToGoal instead reads the current level's configuration.
 */
#include "match/model_interface.h"

#include "board/level/level_config.h"
#include "engine/inject/container.h"
#include "match/level/add_moves_command.h"
#include "match/level/level_replay_command.h"
#include "match/room_ports.h"

namespace quillo {

void ModelInterface::inject(engine::Injector& in) {
    in(levelReplayRequestCommand);
    in(levelReplayCommand);
    in(addMovesCommand);
    in(roomSceneLoader);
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
    roomSceneLoader->LoadScene();
}

bool ModelInterface::elementNeedsToFlyToGoal(const GoalDescriptor& descriptor) const {
    return LevelConfig::current().Objective().getGoalRest(descriptor) > 0;
}

}  // namespace quillo
