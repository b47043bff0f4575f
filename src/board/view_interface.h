#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "board/grid_data.h"

namespace quillo {

/// Everything that the rules ask of the screen. Only snapshots and tokens cross it; spans last for the call only.
///
/// An element stays active, and the turn open, until the view reports its token. Each operation says which reports it
/// owes. They are owed even when there is no view to animate, and may come inside the call. A second report is
/// harmless.
class ViewInterface {
public:
    using Callback = std::function<void()>;

    virtual ~ViewInterface() = default;

    // Elements.

    /// Shows a new element in its cell. No report.
    virtual void onElementCreatingStart(const ElementData& elementData) = 0;
    /// Redraws an element. Reports it, and the GivenUnit that it may carry.
    virtual void onElementChanged(const ElementData& elementData) = 0;
    /// Removes an element, by a flight into the goal when there is one. Reports it.
    virtual void ClearElement(Token elementToken, std::optional<GoalData> goalData) = 0;
    /// Lets a butterfly leave the board. Reports it.
    virtual void FlyAwayElement(Token elementToken) = 0;
    /// Drops an element's view at once. No report.
    virtual void DeleteElement(Token elementToken) = 0;
    /// Breaks a cage. Reports the element that it held, then the cage.
    virtual void DeleteCage(Token cageToken) = 0;
    /// Reports the source, then the destination.
    virtual void elementReplacingStart(const ElementReplaceData& elementReplaceData) = 0;
    /// Merges matched pieces into a booster. Reports each of them, then the booster.
    virtual void elementTransformingStart(std::span<const Token> originElementGroup,
                                          const ElementData& destinationElement) = 0;
    /// Turns a surprise box into its content. Reports both.
    virtual void TransformElement(Token originElement, const ElementData& destinationElement) = 0;
    /// Names the kakapo that a feather will fly to when it is cleared. No report.
    virtual void SetElementTarget(Token elementToken, Token targetToken) = 0;
    /// Sends one unit from an element that stays into its goal. Reports the element.
    virtual void ThrowElementIntoGoal(Token elementToken, const GoalData& goalData) = 0;
    /// Takes every route out of the ElementRouteMap and plays it. Reports each element on its arrival.
    virtual void onElementMoved(bool isWaterTrack) = 0;
    /// A spreader will spread at the end of this turn. No report.
    virtual void onElementBeforeSpread(const ElementData& elementData) = 0;
    /// Flies new elements from a spreader to the pieces that they will replace, then calls back.
    virtual void SpreadElements(Token elementSpreader, std::span<const ElementData> spreadElements,
                                std::span<const Token> replaceElements, Callback replaceCallBack) = 0;
    /// Flies a bubble from a sponge to a cell. Reports the bubble.
    virtual void SpreadBubble(Token spongeToken, const ElementData& bubble, CellHolder targetHolder) = 0;
    /// Moves a spider to another plank. Reports the spider.
    virtual void SwapSpiderBetweenPlanks(Token spiderPlankToken, Token endPlankToken) = 0;

    // The board and its turns.

    virtual void onGridInitialized(const GridData& data) = 0;
    virtual void OnGridEnabled(bool enabled, int movesLeft) = 0;
    /// An element was counted without a flight, so the goal panel, if there is one, shows the new state at once.
    virtual void OnGoalResultChanged(const GoalData& goalData) = 0;
    virtual void onElementSelectedSpecial(Token elementToken) = 0;
    /// Reports both elements, then tells the swap command that the swap has finished.
    virtual void onElementSwapped(ElementSwapData elementSwapData) = 0;
    /// Reports both elements.
    virtual void onElementSwapRefused(ElementSwapData elementSwapData) = 0;
    virtual void OnElementSwapHinted(std::span<const Token> elementGroup) = 0;
    /// Gathers the pieces, spreads them to the cells that OnGridShufflingComplete names, then calls back.
    virtual void OnGridShufflingBegin(std::span<const Token> elementTokens, Callback onComplete) = 0;
    virtual void OnGridShufflingComplete(std::span<const ElementData> elementGroup) = 0;

    // Boosters.

    /// Gives the length of the animation in seconds.
    virtual float AnimateCombiningOfBoosters(Token booster, Token activator) = 0;
    /// Calls `onTest`, which may be empty, when the blast has run.
    virtual void StripeEffect(CellRC rc, float rotationDegree, Callback onTest) = 0;
    virtual void SquareBombEffect(CellRC rc, ElementColor elementColor) = 0;
    virtual void SquareBombBoldEffect(CellRC rc, ElementColor elementColor) = 0;
    /// Reports the super colour and calls back when every beam has landed.
    virtual void ShootRainbow(Token supercolorElement, std::span<const Token> elementList, Callback onComplete) = 0;
    /// Calls the first two callbacks once and the last for each holder. Reports the flyer and the booster it carries.
    virtual void AnimateBoosterFlyer(Token flyerToken, Token boosterToken,
                                     std::span<const CellHolder> defeatCellHolders, Callback onHitNearestCells,
                                     Callback onTakeoff, std::function<void(CellHolder)> onComplete) = 0;
};

}  // namespace quillo
