/*
 * Passes the match's board events on to the grid view, nearly all of them as a single call with
 * the same arguments. The grid view does the showing; nothing is stored or queued here, so calls
 * reach it in the order in which they arrive. `gridView` is used without a check, so
 * `OnPostConstruct` must have succeeded before any of these methods runs. The spider swap is the
 * exception to plain forwarding, as it can fall back on the grid itself.
 */
#include "board_view/scene_view_interface.h"

#include "board/grid.h"
#include "board_view/grid_view.h"

namespace quillo {

void SceneViewInterface::onElementCreatingStart(const ElementData& elementData) {
    gridView->onElementCreatingStart(elementData);
}

void SceneViewInterface::onElementChanged(const ElementData& elementData) {
    gridView->onElementChanged(elementData);
}

// An empty `goalData` is forwarded as it is, so the grid view has to handle a clear that carries
// no goal.
void SceneViewInterface::ClearElement(Token elementToken, std::optional<GoalData> goalData) {
    gridView->ClearElement(elementToken, goalData);
}

void SceneViewInterface::FlyAwayElement(Token elementToken) {
    gridView->FlyAwayElement(elementToken);
}

void SceneViewInterface::DeleteElement(Token elementToken) {
    gridView->DeleteElement(elementToken);
}

void SceneViewInterface::DeleteCage(Token cageToken) {
    gridView->DeleteCage(cageToken);
}

void SceneViewInterface::elementReplacingStart(const ElementReplaceData& elementReplaceData) {
    gridView->onElementReplacing(elementReplaceData);
}

// The span only borrows the caller's tokens. It must stay valid for the whole call, and it can't
// be kept for later without a copy of the tokens.
void SceneViewInterface::elementTransformingStart(std::span<const Token> originElementGroup,
                                                  const ElementData& destinationElement) {
    gridView->OnElementsTransforming(originElementGroup, destinationElement);
}

void SceneViewInterface::TransformElement(Token originElement, const ElementData& destinationElement) {
    gridView->TransformElement(originElement, destinationElement);
}

void SceneViewInterface::SetElementTarget(Token elementToken, Token targetToken) {
    gridView->SetElementTarget(elementToken, targetToken);
}

void SceneViewInterface::ThrowElementIntoGoal(Token elementToken, const GoalData& goalData) {
    gridView->ThrowElementIntoGoal(elementToken, goalData);
}

void SceneViewInterface::onElementMoved(bool isWaterTrack) {
    gridView->onElementMoved(isWaterTrack);
}

void SceneViewInterface::onElementBeforeSpread(const ElementData& elementData) {
    gridView->onElementBeforeSpread(elementData);
}

// The callback is moved on, so from here its fate is up to the grid view: this method neither runs
// it nor keeps a copy. Both spans are borrowed from the caller.
void SceneViewInterface::SpreadElements(Token elementSpreader, std::span<const ElementData> spreadElements,
                                        std::span<const Token> replaceElements, Callback replaceCallBack) {
    gridView->SpreadElements(elementSpreader, spreadElements, replaceElements, std::move(replaceCallBack));
}

void SceneViewInterface::SpreadBubble(Token spongeToken, const ElementData& bubble, CellHolder targetHolder) {
    gridView->SpreadBubble(spongeToken, bubble, targetHolder);
}

void SceneViewInterface::SwapSpiderBetweenPlanks(Token spiderPlankToken, Token endPlankToken) {
    // True means that the grid view has taken on the swap, and nothing is left to do here.
    if (gridView->SwapSpiderBetweenPlanks(spiderPlankToken, endPlankToken)) return;
    // Otherwise the action of the end plank's child is reported complete at once, so that it
    // doesn't stay open for a swap that the view didn't take on. The child's token comes from the
    // grid's own data, not from the view. If the grid has no such plank, nothing is reported.
    if (const IElement* plank = grid->getElement(endPlankToken))
        gridView->SetElementActionComplete(plank->toElementData().child.token);
}

void SceneViewInterface::onGridInitialized(const GridData& data) {
    gridView->onGridInitialized(data);
}

void SceneViewInterface::onElementSelectedSpecial(Token elementToken) {
    gridView->OnElementSelectedSpecial(elementToken);
}

void SceneViewInterface::onElementSwapped(ElementSwapData elementSwapData) {
    gridView->SwapElements(elementSwapData);
}

void SceneViewInterface::onElementSwapRefused(ElementSwapData elementSwapData) {
    gridView->OnElementSwapRefused(elementSwapData);
}

void SceneViewInterface::OnElementSwapHinted(std::span<const Token> elementGroup) {
    gridView->OnElementSwapHinted(elementGroup);
}

void SceneViewInterface::OnGridShufflingBegin(std::span<const Token> elementTokens, Callback onComplete) {
    gridView->OnGridShufflingBegin(elementTokens, std::move(onComplete));
}

void SceneViewInterface::OnGridShufflingComplete(std::span<const ElementData> elementGroup) {
    gridView->OnGridShufflingComplete(elementGroup);
}

// The number comes straight from the grid view, so a change to what that view returns reaches the
// caller unaltered.
float SceneViewInterface::AnimateCombiningOfBoosters(Token booster, Token activator) {
    return gridView->AnimateCombiningOfBoosters(booster, activator);
}

void SceneViewInterface::StripeEffect(CellRC rc, float rotationDegree, Callback onTest) {
    gridView->StripeEffect(rc, rotationDegree, std::move(onTest));
}

// The colour is part of the interface's signature, but the effect is chosen by the cell alone. The
// bold variant below drops it too.
void SceneViewInterface::SquareBombEffect(CellRC rc, ElementColor /*elementColor*/) {
    gridView->SquareBombEffect(rc);
}

void SceneViewInterface::SquareBombBoldEffect(CellRC rc, ElementColor /*elementColor*/) {
    gridView->SquareBombBoldEffect(rc);
}

void SceneViewInterface::ShootRainbow(Token supercolorElement, std::span<const Token> elementList,
                                      Callback onComplete) {
    gridView->ShootRainbow(supercolorElement, elementList, std::move(onComplete));
}

// Three separate callbacks travel together, and each is moved exactly once. The last differs in
// type: it takes a `CellHolder`, so it can be told which cell it is called for.
void SceneViewInterface::AnimateBoosterFlyer(Token flyerToken, Token boosterToken,
                                             std::span<const CellHolder> defeatCellHolders, Callback onHitNearestCells,
                                             Callback onTakeoff, std::function<void(CellHolder)> onComplete) {
    gridView->AnimateBoosterFlyer(flyerToken, boosterToken, defeatCellHolders, std::move(onHitNearestCells),
                                  std::move(onTakeoff), std::move(onComplete));
}

engine::Wait SceneViewInterface::NotifyPlayerOnWinning() {
    return gridView->ShowYouWin();
}

// Hands out a plain pointer, which doesn't keep the node alive; look the token up again rather
// than store the result.
engine::Node* SceneViewInterface::getElement(Token token) const {
    return gridView->getElement(token);
}

void SceneViewInterface::SetElementBean(const ElementData& elementData) {
    gridView->SetElementBean(elementData);
}

void SceneViewInterface::onElementSwapRefusedSpecial(Token elementToken) {
    gridView->OnElementSwapRefusedSpecial(elementToken);
}

}  // namespace quillo
