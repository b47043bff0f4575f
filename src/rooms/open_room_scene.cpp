/*
 * Passes requests on to the room root that QuilloRoomRoot::instance points to at the time of the
 * call, keeping no pointer of its own. Without a root the requests do nothing, and a routine
 * handed over is dropped rather than started.
 */
#include "rooms/open_room_scene.h"

#include "rooms/quillo_room_root.h"

namespace quillo {

bool OpenRoomScene::isOpen() const {
    return QuilloRoomRoot::instance;
}

void OpenRoomScene::runRoutine(engine::Routine routine) {
    if (QuilloRoomRoot* root = QuilloRoomRoot::instance) engine::startRoutine(*root, std::move(routine));
}

void OpenRoomScene::Restart() {
    if (QuilloRoomRoot* root = QuilloRoomRoot::instance) root->Restart();
}

void OpenRoomScene::setRated() {
    if (QuilloRoomRoot* root = QuilloRoomRoot::instance) root->setRated();
}

void OpenRoomScene::addRateReward() {
    if (QuilloRoomRoot* root = QuilloRoomRoot::instance) root->addRateReward();
}

}  // namespace quillo
