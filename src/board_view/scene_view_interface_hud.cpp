/*
 * Connects the scene facade to its collaborators and serves the calls that concern everything
 * around the board. `inject` and `OnPostConstruct` run first and fill the members; later calls go
 * to the booster panel, the moves view, the tutorial, the bean counter or the popups. The
 * objective view and the level-failed popup are not members: they are looked up at the moment of
 * the call and may be absent.
 */
#include <stdexcept>

#include "board/grid.h"
#include "board_view/grid_view.h"
#include "board_view/scene_view_interface.h"
#include "core/loading/loading_view.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "engine/base/text.h"
#include "engine/inject/container.h"
#include "engine/scene/stage.h"
#include "match/hand_boosters/hand_booster_asset_view.h"
#include "match/hand_boosters/quillo_hand_booster_panel_view.h"
#include "match/hud/objective_abstract_view.h"
#include "match/hud/player_moves_view.h"
#include "match/popups/level_completed_view.h"
#include "match/popups/level_failed_view.h"
#include "match/popups/out_of_moves_view.h"
#include "match/room_ports.h"
#include "match/tutorial/tutorial_view.h"

namespace quillo {
namespace {

// Each view is required, so a missing one stops the setup with its type name in the message
// instead of failing later at the first call that needs it.
template <class View>
void findInScene(engine::Handle<View>& view) {
    view = engine::stage().find<View>(engine::Search::All);
    if (!view) throw std::logic_error("the match scene has no " + engine::typeName(typeid(View)));
}

}  // namespace

void SceneViewInterface::inject(engine::Injector& in) {
    in(grid);
    in(popupCommand);
    in(roomSceneLoader);
    in(beanCount);
}

// The first missing view throws, which leaves the handles after it unfilled. An object whose setup
// threw must not be used.
void SceneViewInterface::OnPostConstruct() {
    findInScene(gridView);
    findInScene(handBoosterPanelView);
    findInScene(playerMovesView);
    findInScene(tutorialView);
}

// The board and the booster panel are switched together, so that one doesn't accept input while
// the other is off. The number of moves left isn't needed for this.
void SceneViewInterface::OnGridEnabled(bool enabled, int /*movesLeft*/) {
    gridView->OnGridEnabled(enabled);
    handBoosterPanelView->onGridEnabled(enabled);
}

// The objective view is reached through a static that may be empty, in which case the result is
// dropped, not saved for later.
void SceneViewInterface::OnGoalResultChanged(const GoalData& goalData) {
    if (ObjectiveAbstractView::current) ObjectiveAbstractView::current->OnGoalResultChanged(goalData);
}

void SceneViewInterface::showGoals() {
    ObjectiveAbstractView::InitCurrent(ObjectivePlaceType::MATCHSCENEPLACE);
}

void SceneViewInterface::onLevelShown() {
    LoadingView::SetVisible(false);
}

void SceneViewInterface::onLevelUnplayable() {
    roomSceneLoader->LoadScene();
}

void SceneViewInterface::onPlayerMovesChanged(int moves, bool moveByPlayer) {
    playerMovesView->onPlayerMovesChanged(moves, moveByPlayer);
}

void SceneViewInterface::StartCoinFlight(Vec2 endPosition, Callback onComplete) {
    playerMovesView->StartCoinFlight(endPosition, std::move(onComplete));
}

void SceneViewInterface::handBoosterCreated(BoosterType target, int amount) {
    handBoosterPanelView->onHandBoosterAssetCreated(target, amount);
}

void SceneViewInterface::handBoosterChanged(BoosterType target, int amount) {
    handBoosterPanelView->onHandBoosterAssetAmountChanged(target, amount);
}

void SceneViewInterface::handBoosterSelected(BoosterType target, bool selected) {
    handBoosterPanelView->onHandBoosterSelected(target, selected);
}

// Only the booster is named in the popup's arguments; the other fields keep their defaults.
void SceneViewInterface::showHandBoosterShop(BoosterType target) {
    popupCommand->Open(PopupType::NEW_BOOSTER_SHOP, {.booster = target});
}

int SceneViewInterface::collectedBeans() const {
    return beanCount->GetAmount();
}

void SceneViewInterface::addTutorial(std::vector<std::shared_ptr<TutorialData>> dataList) {
    tutorialView->addTutorial(dataList);
}

bool SceneViewInterface::hasTutorial() const {
    return tutorialView->hasTutorial();
}

void SceneViewInterface::showTutorial() {
    tutorialView->showTutorial();
}

void SceneViewInterface::hideTutorial() {
    tutorialView->hideTutorial();
}

bool SceneViewInterface::isTutorialActivated() const {
    return tutorialView->isActivated();
}

const TutorialData* SceneViewInterface::getCurrentTutorialData() const {
    return tutorialView->getCurrentTutorialData();
}

Vec2 SceneViewInterface::ConvertToTutorialPosition(int row, int column) const {
    return tutorialView->ConvertToPosition(row, column);
}

Vec2 SceneViewInterface::ConvertToTutorialPosition(BoosterType handBooster) const {
    // The panel may have no item for this booster. The panel's own node then stands in, so the
    // tutorial still gets a position near the boosters.
    const HandBoosterAssetView* item = handBoosterPanelView->item(handBooster);
    // The item and the tutorial sit under different nodes, so the position goes through world
    // space: first out of the item's node, then into the tutorial's.
    return tutorialView->node().toLocal((item ? item->node() : handBoosterPanelView->node()).worldPosition());
}

void SceneViewInterface::showLevelCompleted(const LevelWinData& win) {
    auto* popup = popupCommand->Create<LevelCompletedView>(PopupType::LEVEL_COMPLETED);
    // Without a popup there is nothing to fill, and the win data is dropped.
    if (!popup) return;
    popup->SetLevel(win.levelNumber);
    popup->SetLevelReward(win.reward);
    popup->SetRemainingMoves(win.remainingMoves);
    popup->SetBeans(win.beans);
    // Shown last, so that the player never sees the popup before its level, reward, moves and
    // beans are set.
    popup->Show();
}

void SceneViewInterface::showOutOfMoves(const OutOfMovesData& offer) {
    auto* popup = popupCommand->Create<OutOfMovesView>(PopupType::OUT_OF_MOVES);
    if (!popup) return;
    popup->SetPrice(offer.price);
    popup->SetLevelObjective(offer.objective);
    popup->SetBeans(offer.beans);
    // The price, objective and beans must be in place before the offer appears.
    popup->Show();
}

void SceneViewInterface::showNoMoreShuffles() {
    popupCommand->Open(PopupType::NO_MORE_AVAILABLE_SHUFFLES);
}

void SceneViewInterface::onLevelReplayDismissed() {
    // The popup is searched for on each call, since it may already have gone; then there is
    // nothing to replay.
    if (auto* popup = engine::stage().find<LevelFailedView>()) popup->Replay();
}

}  // namespace quillo
