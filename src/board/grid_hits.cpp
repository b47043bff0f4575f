/*
 * Strikes elements and resolves matches, and keeps the count of active elements and the holds on
 * input. HitAllMatches searches the board and passes each match to TryHitCombination, which
 * activates it, marks its neighbours, spreads grass, strikes the match, swaps one piece for the
 * earned booster and strikes the neighbours last. These steps share the members sources and
 * sideElements, which the next match overwrites. Elements are activated before they are struck,
 * and busy ones are passed over.
 */
#include <algorithm>
#include <utility>

#include "board/board.h"
#include "board/mechanics/mechanics.h"
#include "core/player/player.h"

namespace quillo {

namespace {

/// A tee or an L of so many earns a super colour in place of a square bomb.
constexpr std::size_t kSuperColorCrossing = 7;

/// A line of four earns the stripe that crosses it.
BoosterType boosterFor(const ElementMatches& matches) {
    // Below MATCH_FOUR nothing is earned; from there the shape decides. A square gives a flyer
    // whatever its size, while a tee of 6 gives a square bomb and one of 7 a super colour.
    const std::size_t count = matches.size();
    if (count < MATCH_FOUR) return BoosterType::NONE;
    switch (matches.Shape) {
        case MatchShape::SQUARE:
            return BoosterType::FLYER;
        case MatchShape::VERTICAL:
            return count == MATCH_FOUR ? BoosterType::STRIPE_HORIZONTAL : BoosterType::SUPER_COLOR;
        case MatchShape::HORIZONTAL:
            return count == MATCH_FOUR ? BoosterType::STRIPE_VERTICAL : BoosterType::SUPER_COLOR;
        case MatchShape::TEE_SHAPE:
        case MatchShape::L_SHAPE:
            return count < kSuperColorCrossing ? BoosterType::SQUARE : BoosterType::SUPER_COLOR;
        default:
            return BoosterType::SUPER_COLOR;
    }
}

/// Makes a passive element active as part of an activity; gives false for one that is missing or busy.
bool mark(IElement* element, ElementActivity* activity) {
    if (!element || element->IsActive()) return false;
    element->SetElementActive();
    if (activity) activity->Add(element);
    return true;
}

}  // namespace

std::uint64_t Grid::EndActivity(IElement& element) {
    // The count drops before the activity is told, so code run by Complete already sees the lower
    // number. The value returned starts at 1 and grows with each call, so a larger one means a
    // later rest.
    --activityReferenceCount;
    board.activities.Complete(element);
    return ++inactivations;
}

void Grid::SetElementActionComplete(Token token) {
    if (IElement* element = getElement(token)) element->SetActionComplete();
}

void Grid::RetainDisabled(bool value) {
    // Giving back a hold at 0 computes max(0, -1) and stays at 0, so a surplus release cannot
    // cancel a later hold.
    disableRetains = std::max(0, disableRetains + (value ? 1 : -1));
    tellViewsEnabled();
}

void Grid::HoldForTurn(bool held) {
    heldForTurn = held;
    tellViewsEnabled();
}

// Every change of a hold is told, also one that leaves the board as it was.
void Grid::tellViewsEnabled() {
    board.view->OnGridEnabled(IsEnabled() && !heldForTurn, board.player->Moves);
}

void Grid::ResetElementFlyerTargets() {
    if (!std::exchange(anyElementSetFlyerTarget, false)) return;
    for (IElement* element : registered) element->SetFlyerTarget(false);
}

void Grid::HitCell(CellHolder cellHolder, const HitSender& sender, ElementActivity* activity) {
    IElement* element = getElement(cellHolder);
    if (mark(element, activity)) element->hit(sender);
}

void Grid::HitCells(std::span<const CellRC> cellsList, const HitSender& sender, ElementActivity* activity) {
    // All elements are marked before the first is struck. One that covers two of the cells is
    // refused by mark the second time, and so is struck once.
    ElementList marked;
    for (const CellRC rc : cellsList) {
        IElement* element = getTopElement(rc);
        if (mark(element, activity)) marked.push_back(element);
    }
    HitActiveElements(marked, sender);
}

void Grid::HitActiveElements(Elements elementList, const HitSender& sender) {
    for (IElement* element : elementList) {
        // Asked anew before each strike, because an earlier strike in the same list may have taken
        // this element off the board.
        if (ContainsElement(element) && element->IsActive()) element->hit(sender);
    }
}

void Grid::HitAllMatches() {
    board.creator.Recycle();
    for (const ElementMatches& matches : board.finder.FindAll()) TryHitCombination(matches);
}

bool Grid::SetCombinationActive(const ElementMatches& matches) {
    const auto isFree = [this](const IElement* element) { return element->IsPassive() && ContainsElement(element); };
    // The whole match is checked before its first element is activated, so a refusal changes
    // nothing. This also turns away a match that shares a still busy element with an earlier one.
    if (matches.empty() || !std::ranges::all_of(matches, isFree)) return false;
    for (IElement* element : matches) element->SetElementActive();
    return true;
}

void Grid::TryHitCombination(const ElementMatches& matches) {
    if (!SetCombinationActive(matches)) return;

    // A chain is struck with its match, but its piece stays: it strikes no neighbours and does not merge.
    ElementActivity* activity = board.activities.Create("Matches");
    sources.clear();
    for (IElement* element : matches) {
        activity->Add(element);
        if (element->Type() != ElementType::JELLY_CHAIN) sources.push_back(element);
    }
    // Neighbours are looked up while the sources still stand in their cells. The match is already
    // active, so mark leaves its own pieces out.
    markSideElements();

    SpreadGrass(matches, matches);
    HitActiveElements(matches, matches);
    mergeSources(matches, *activity);
    HitActiveElements(sideElements, matches);
}

void Grid::markSideElements() {
    ElementActivity* activity = board.activities.Create("Matches Cause");
    sideElements.clear();
    for (const IElement* source : sources) {
        for (const CellRC step : Directions) {
            IElement* neighbour = getTopElement(source->RC() + step);
            if (mark(neighbour, activity)) sideElements.push_back(neighbour);
        }
    }
    board.activities.CollectEmpty(activity);
}

void Grid::mergeSources(const ElementMatches& matches, ElementActivity& activity) {
    IElement* booster = sources.empty() ? nullptr : CreateBooster(matches);
    if (!booster) return;

    // The piece that came to rest last is the one that the player moved.
    IElement* target = sources.front();
    sourceTokens.clear();
    for (IElement* source : sources) {
        // Inactivated grows with each rest, so the largest value is the latest: with 12, 15 and 9
        // the second piece becomes the target.
        if (source->Inactivated() >= target->Inactivated()) target = source;
        sourceTokens.push_back(source->token());
    }
    // Read before the removal, since the booster needs the place that the target gives up.
    const CellHolder holder = target->Holder();
    RemoveElement(target);
    setElement(booster, holder);
    mark(booster, &activity);
    board.view->elementTransformingStart(sourceTokens, booster->toElementData());
}

IElement* Grid::CreateBooster(const ElementMatches& matches) {
    IElement* booster = board.creator.createBooster(boosterFor(matches));
    if (booster && booster->asColorable()) {
        const auto colored = std::ranges::find_if(matches, &IElement::asColorable);
        if (colored != matches.end()) booster->asColorable()->SetColor((*colored)->asColorable()->Color());
    }
    return booster;
}

void Grid::SpreadGrass(Elements source, Elements destination) {
    board.mechanics->spreadingGrass.Spread(source, destination);
}

void Grid::SpreadGrass(CellRC source, Elements destination) {
    board.mechanics->spreadingGrass.Spread(source, destination);
}

}  // namespace quillo
