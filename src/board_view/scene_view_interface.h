/*
 * Declares the object through which the match reaches its scene, with the bodies split over two
 * source files: the board in one, and the panels, popups and tutorial around it in the other.
 * `inject` fills the raw pointers and `OnPostConstruct` fills the view handles. Both must be done
 * before the other methods are used, since those mostly go through these members without a check.
 * Apart from these references the class keeps no state of its own.
 */
#pragma once

#include "engine/base/object.h"
#include "match/match_view_interface.h"

namespace quillo {

namespace engine {
// The class holds these types only through pointers, references and handles, so their names are
// enough here. A source file that calls into one of them must include its full header.
class Injector;
}

class Grid;
class GridView;
class PlayerMovesView;
class CollectedBeans;
class PopupCommand;
class QuilloHandBoosterPanelView;
class RoomSceneLoader;
class TutorialView;

/// The facade of the real match scene: it hands each call to the view that shows it.
class SceneViewInterface final : public MatchViewInterface {
public:
    // Fills the four raw pointers below and leaves the view handles alone.
    void inject(engine::Injector& in);
    /// Finds the views. Throws std::logic_error for a scene that lacks one.
    void OnPostConstruct();

    // The board: scene_view_interface.cpp.

    void onElementCreatingStart(const ElementData& elementData) override;
    void onElementChanged(const ElementData& elementData) override;
    // The goal is optional: an element can be cleared without counting towards one.
    void ClearElement(Token elementToken, std::optional<GoalData> goalData) override;
    void FlyAwayElement(Token elementToken) override;
    void DeleteElement(Token elementToken) override;
    void DeleteCage(Token cageToken) override;
    void elementReplacingStart(const ElementReplaceData& elementReplaceData) override;
    // Spans in this interface borrow the caller's array, which must outlive the call.
    void elementTransformingStart(std::span<const Token> originElementGroup,
                                  const ElementData& destinationElement) override;
    void TransformElement(Token originElement, const ElementData& destinationElement) override;
    void SetElementTarget(Token elementToken, Token targetToken) override;
    void ThrowElementIntoGoal(Token elementToken, const GoalData& goalData) override;
    void onElementMoved(bool isWaterTrack) override;
    void onElementBeforeSpread(const ElementData& elementData) override;
    void SpreadElements(Token elementSpreader, std::span<const ElementData> spreadElements,
                        std::span<const Token> replaceElements, Callback replaceCallBack) override;
    void SpreadBubble(Token spongeToken, const ElementData& bubble, CellHolder targetHolder) override;
    // Falls back on `grid` when the grid view doesn't take the swap; no other method reads that
    // pointer.
    void SwapSpiderBetweenPlanks(Token spiderPlankToken, Token endPlankToken) override;
    void onGridInitialized(const GridData& data) override;
    void onElementSelectedSpecial(Token elementToken) override;
    void onElementSwapped(ElementSwapData elementSwapData) override;
    void onElementSwapRefused(ElementSwapData elementSwapData) override;
    void OnElementSwapHinted(std::span<const Token> elementGroup) override;
    void OnGridShufflingBegin(std::span<const Token> elementTokens, Callback onComplete) override;
    void OnGridShufflingComplete(std::span<const ElementData> elementGroup) override;
    float AnimateCombiningOfBoosters(Token booster, Token activator) override;
    void StripeEffect(CellRC rc, float rotationDegree, Callback onTest) override;
    // Both square bomb effects accept a colour to match the base class and ignore it.
    void SquareBombEffect(CellRC rc, ElementColor elementColor) override;
    void SquareBombBoldEffect(CellRC rc, ElementColor elementColor) override;
    void ShootRainbow(Token supercolorElement, std::span<const Token> elementList, Callback onComplete) override;
    void AnimateBoosterFlyer(Token flyerToken, Token boosterToken, std::span<const CellHolder> defeatCellHolders,
                             Callback onHitNearestCells, Callback onTakeoff,
                             std::function<void(CellHolder)> onComplete) override;
    engine::Wait NotifyPlayerOnWinning() override;
    engine::Node* getElement(Token token) const override;
    void SetElementBean(const ElementData& elementData) override;
    void onElementSwapRefusedSpecial(Token elementToken) override;

    // What is around it: scene_view_interface_hud.cpp.

    void OnGridEnabled(bool enabled, int movesLeft) override;
    // Does nothing while there is no current objective view.
    void OnGoalResultChanged(const GoalData& goalData) override;
    void showGoals() override;
    void onLevelShown() override;
    void onLevelUnplayable() override;
    void onPlayerMovesChanged(int moves, bool moveByPlayer) override;
    void StartCoinFlight(Vec2 endPosition, Callback onComplete) override;
    // The three hand booster events go to the panel, which must already have been found.
    void handBoosterCreated(BoosterType target, int amount) override;
    void handBoosterChanged(BoosterType target, int amount) override;
    void handBoosterSelected(BoosterType target, bool selected) override;
    void showHandBoosterShop(BoosterType target) override;
    // Asks the injected counter each time, so there is no cached amount to keep in step.
    int collectedBeans() const override;
    // The list is taken by value, but its entries are shared pointers: copying the list doesn't
    // copy the tutorial data.
    void addTutorial(std::vector<std::shared_ptr<TutorialData>> dataList) override;
    bool hasTutorial() const override;
    void showTutorial() override;
    void hideTutorial() override;
    bool isTutorialActivated() const override;
    const TutorialData* getCurrentTutorialData() const override;
    Vec2 ConvertToTutorialPosition(int row, int column) const override;
    // Gives a point in the tutorial node's local space, and uses the panel's own position if the
    // booster has no item there.
    Vec2 ConvertToTutorialPosition(BoosterType handBooster) const override;
    // This popup and the out-of-moves one are filled from their data before they are shown, and
    // are skipped if they can't be created.
    void showLevelCompleted(const LevelWinData& win) override;
    void showOutOfMoves(const OutOfMovesData& offer) override;
    void showNoMoreShuffles() override;
    void onLevelReplayDismissed() override;

private:
    // These four come from the injector. The class never deletes them, so whatever supplies them
    // must keep them alive as long as this object is in use.
    Grid* grid = nullptr;
    PopupCommand* popupCommand = nullptr;
    RoomSceneLoader* roomSceneLoader = nullptr;
    CollectedBeans* beanCount = nullptr;
    // These four are looked up in the scene by `OnPostConstruct`, which throws rather than leave
    // one of them empty. The methods rely on that and don't test them.
    engine::Handle<GridView> gridView;
    engine::Handle<QuilloHandBoosterPanelView> handBoosterPanelView;
    engine::Handle<PlayerMovesView> playerMovesView;
    engine::Handle<TutorialView> tutorialView;
};

}  // namespace quillo
