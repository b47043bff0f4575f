/*
 * Connects the match to its scene. A few calls reach the grid view, the goal display, the loading
 * screen or the stage; the others do nothing or give a neutral answer. OnPostConstruct has to find
 * the grid view before OnGridEnabled is called, since that relies on the pointer.
 */
#include <stdexcept>

#include "board_view/grid_view.h"
#include "core/loading/loading_view.h"
#include "core/popups/popup_command.h"
#include "engine/inject/container.h"
#include "engine/scene/stage.h"
#include "match/hud/objective_abstract_view.h"
#include "match/scene_view_interface.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void SceneViewInterface::inject(engine::Injector& in) {
    in(popupCommand);
}

void SceneViewInterface::OnPostConstruct() {
    gridView = engine::stage().find<GridView>(engine::Search::All);
    // Stops a scene without a grid during setup, rather than at the first call that needs one.
    if (!gridView) throw std::logic_error("the match scene has no GridView");
}

void SceneViewInterface::OnGridEnabled(bool enabled, int /*movesLeft*/) {
    gridView->OnGridEnabled(enabled);
}

void SceneViewInterface::OnGoalResultChanged(const GoalData& goalData) {
    // With no goal display present, the change is simply not shown.
    if (ObjectiveAbstractView::current) ObjectiveAbstractView::current->OnGoalResultChanged(goalData);
}

void SceneViewInterface::showGoals() {}

void SceneViewInterface::onLevelShown() {
    LoadingView::SetVisible(false);
}

void SceneViewInterface::onLevelUnplayable() {
    engine::stage().loadScene(QuilloRoomRoot::SCENE);
}

void SceneViewInterface::onPlayerMovesChanged(int, bool) {}
// No coin is drawn, yet the callback has to run, because a caller may do its counting there, as
// LevelCompletedView::countCoins does. It runs before this returns.
void SceneViewInterface::StartCoinFlight(Vec2, Callback onComplete) {
    onComplete();
}
void SceneViewInterface::handBoosterCreated(BoosterType, int) {}
void SceneViewInterface::handBoosterChanged(BoosterType, int) {}
void SceneViewInterface::handBoosterSelected(BoosterType, bool) {}
void SceneViewInterface::showHandBoosterShop(BoosterType) {}
// Zero is also the count at which the popups' SetBeans hides its coupon display.
int SceneViewInterface::collectedBeans() const {
    return 0;
}
void SceneViewInterface::addTutorial(std::vector<std::shared_ptr<TutorialData>>) {}
// Agrees with the other tutorial answers: none is active and the current data is null, so a caller
// should ask here before it uses the data or a tutorial position.
bool SceneViewInterface::hasTutorial() const {
    return false;
}
void SceneViewInterface::showTutorial() {}
void SceneViewInterface::hideTutorial() {}
bool SceneViewInterface::isTutorialActivated() const {
    return false;
}
const TutorialData* SceneViewInterface::getCurrentTutorialData() const {
    return nullptr;
}
Vec2 SceneViewInterface::ConvertToTutorialPosition(int, int) const {
    return {};
}
Vec2 SceneViewInterface::ConvertToTutorialPosition(BoosterType) const {
    return {};
}
void SceneViewInterface::showLevelCompleted(const LevelWinData&) {}
void SceneViewInterface::showOutOfMoves(const OutOfMovesData&) {}
void SceneViewInterface::showNoMoreShuffles() {}
void SceneViewInterface::onLevelReplayDismissed() {}

}  // namespace quillo
