/*
 * Answers the match rules as an animated scene would, with timers in place of drawings. Most calls
 * work out a delay, vary it through length and pass it to finish, which reports the element and
 * runs the callback, either at once or from the pending queue. The owner calls advance after each
 * engine step to end what is due, and the board does not count as at rest while the queue holds
 * anything. Tutorial steps wait in a queue of their own until they are shown, hidden or closed.
 */
#include "bot/headless_view.h"

#include <algorithm>

#include "board/element_kinds.h"
#include "board/element_route_map.h"
#include "board/grid.h"
#include "engine/base/run.h"
#include "engine/inject/container.h"
#include "match/hand_boosters/hand_booster_subject.h"
#include "match/turns/element_response_command.h"
#include "match/turns/element_swap_command.h"
#include "match/tutorial/tutorial_data.h"

namespace quillo::bot {
namespace {

using enum ElementType;

// The lengths of the real animations, in seconds.
constexpr float kSwap = 0.13f;
constexpr float kRefusal = 0.2f;
constexpr float kDestruction = 0.1f;
constexpr float kReplacement = 0.1f;
constexpr float kMerge = 0.25f;
constexpr float kFallPerCell = 0.13f;
constexpr float kLanding = 0.28f;
constexpr float kFlight = 0.5f;
constexpr float kGeyserFlight = 1.75f;
constexpr float kBubbleFlight = 1.2f;
constexpr float kUnitFlight = 0.9f;
constexpr float kShuffle = 1;
constexpr float kCombining = 0.45f;
constexpr float kBeam = 0.62f;
constexpr float kRainbow = 0.9f;
constexpr float kRainbowPerBeam = 0.08f;
constexpr float kFlyerJoining = 0.25f;
constexpr float kFlyerNearHit = 0.25f;
constexpr float kFlyerTakeoff = 0.55f;
constexpr float kFlyerFlight = 1.5f;
constexpr float kFlyerImpact = 0.2f;
constexpr float kHandBoosterImpact = 0.5f;
/// The least that an animation takes which never ends inside the call.
constexpr float kMoment = 0.001f;

struct KindTime {
    ElementType type;
    float seconds;
};

/// Every other kind reports a change at once.
constexpr KindTime kChangeTimes[] = {{COLOR_CHANGING, 0.4f}, {FIREFLY_JAR, 0.25f}, {BUBBLE_SPONGE, 0.5f}};
/// Every other kind reports at once when it flies to a goal, and after kDestruction when it does not.
constexpr KindTime kClearTimes[] = {{BOOKSHELF, 1}, {FIREFLY_JAR, 0.3f}, {BUTTERFLY, 0}, {TORCH, 0}};

// A listed time wins over the fallback, even when it is 0: without a goal, a BUTTERFLY reports at
// once where an unlisted kind takes 0.1 seconds.
float timeFor(ElementType type, std::span<const KindTime> table, float otherwise) {
    const auto found = std::ranges::find(table, type, &KindTime::type);
    return found == table.end() ? otherwise : found->seconds;
}

}  // namespace

void HeadlessView::inject(engine::Injector& in) {
    in(grid);
    in(routes);
    in(responseCommand);
    in(swapCommand);
    in(handBoosterSubject);
    handBoosterSubject->Attach(this);
}

// The upper bound is exclusive, so the factor is 0, 0.5, 1 or 1.5: half a second becomes 0, 0.25,
// 0.5 or 0.75. Each call draws anew, so reports that must end together have to share one result.
float HeadlessView::length(float seconds) {
    return jitter ? seconds * static_cast<float>(jitter->range(0, 4)) / 2 : seconds;
}

void HeadlessView::finish(float delay, Token token, Callback callback) {
    if (delay > 0) {
        const double time = engine::time() + delay;
        // Finds the first entry that is not later than the new one, and inserts before it. With
        // times 5, 3, 3, another 3 goes in front of both, so the older two leave the back first.
        const auto place = std::ranges::lower_bound(pending, time, std::ranges::greater(), &Ending::time);
        pending.insert(place, {time, token, std::move(callback)});
        return;
    }
    responseCommand->SetElementActionComplete(token);
    if (callback) callback();
}

void HeadlessView::advance() {
    const double now = engine::time();
    while (!pending.empty() && pending.back().time <= now) {
        // Taken out of the queue before it runs, since its callback may call finish and insert
        // into the same vector. What it adds with a delay ends after now, so the loop comes to an
        // end.
        Ending ending = std::move(pending.back());
        pending.pop_back();
        finish(0, ending.token, std::move(ending.callback));
    }
}

ElementType HeadlessView::typeOf(Token token) const {
    const IElement* element = grid->getElement(token);
    return element ? element->Type() : NONE;
}

void HeadlessView::onElementChanged(const ElementData& elementData) {
    // The given unit is an element of its own, so it gets its own report besides that of the
    // changed one.
    if (const auto* unit = std::get_if<GivenUnit>(&elementData.custom))
        finish(length(kUnitFlight), unit->element.token);
    finish(length(timeFor(elementData.type, kChangeTimes, 0)), elementData.token);
}

void HeadlessView::ClearElement(Token elementToken, std::optional<GoalData> goalData) {
    const IElement* element = grid->getElement(elementToken);
    // A plank that has left its cell to its spider breaks as a cage does.
    if (element->Type() == SPIDER_PLANK && !grid->ContainsElement(element)) return DeleteCage(elementToken);
    finish(length(timeFor(element->Type(), kClearTimes, goalData ? 0 : kDestruction)), elementToken);
}

void HeadlessView::FlyAwayElement(Token elementToken) {
    finish(0, elementToken);
}

void HeadlessView::DeleteCage(Token cageToken) {
    // Drawn once for both, so the freed element reports just before its cage even when times are
    // erratic.
    const float delay = length(kDestruction);
    const IElement* cage = grid->getElement(cageToken);
    if (const IElement* freed = cage ? grid->getElement(cage->LastHolder()) : nullptr) finish(delay, freed->token());
    finish(delay, cageToken);
}

void HeadlessView::elementReplacingStart(const ElementReplaceData& elementReplaceData) {
    const float delay = length(kReplacement);
    finish(delay, elementReplaceData.source);
    finish(delay, elementReplaceData.destination.token);
}

void HeadlessView::elementTransformingStart(std::span<const Token> originElementGroup,
                                            const ElementData& destinationElement) {
    // The whole group and the merged element share one delay, and the merged element reports last.
    const float delay = length(kMerge);
    for (const Token token : originElementGroup) finish(delay, token);
    finish(delay, destinationElement.token);
}

void HeadlessView::TransformElement(Token originElement, const ElementData& destinationElement) {
    finish(0, originElement);
    finish(0, destinationElement.token);
}

void HeadlessView::ThrowElementIntoGoal(Token elementToken, const GoalData& /*goalData*/) {
    const ElementType type = typeOf(elementToken);
    // A jar's report comes with its change.
    if (type != FIREFLY_JAR) finish(length(type == FRUIT_PLATE ? 0 : kFlight), elementToken);
}

void HeadlessView::onElementMoved(bool /*isWaterTrack*/) {
    // A route does not say where it began, so each piece is taken to fall as far as its column has been topped up.
    fallByColumn.assign(grid->ColumnCount(), 1);
    // Rows above the board are negative. If routes in a column start at rows -1 and -3, every
    // piece there is timed for 3 cells: 0.28 + 3 * 0.13 = 0.67 seconds. This needs a pass of its
    // own, because the loop below uses the routes up.
    for (int i = 0; i < routes->Count(); ++i) {
        const CellRC first = routes->getElementRoute(i).route.front().rc;
        fallByColumn[first.column] = std::max(fallByColumn[first.column], -first.row);
    }
    while (const ElementRouteMap::ElementRouteData* record = routes->PopElementRoute()) {
        const auto cells = static_cast<float>(fallByColumn[record->route.front().rc.column]);
        // kMoment stays outside length, so that a factor of 0 still cannot end the fall inside the
        // call.
        finish(kMoment + length(kLanding + kFallPerCell * cells), record->element->token());
    }
}

void HeadlessView::SpreadElements(Token elementSpreader, std::span<const ElementData> /*spreadElements*/,
                                  std::span<const Token> /*replaceElements*/, Callback replaceCallBack) {
    finish(length(typeOf(elementSpreader) == GEYSER ? kGeyserFlight : kFlight), {}, std::move(replaceCallBack));
}

void HeadlessView::SpreadBubble(Token /*spongeToken*/, const ElementData& bubble, CellHolder /*targetHolder*/) {
    finish(kMoment + length(kBubbleFlight), bubble.token);
}

void HeadlessView::SwapSpiderBetweenPlanks(Token /*spiderPlankToken*/, Token endPlankToken) {
    // The child of the end plank is the one that reports, as the grid has it at this call.
    finish(length(kFlight), grid->getElement(endPlankToken)->toElementData().child.token);
}

void HeadlessView::onElementSwapped(ElementSwapData elementSwapData) {
    // An erratic swap may be shorter but not longer: 0.195 seconds is cut back to 0.13.
    const float delay = kMoment + (jitter ? std::min(length(kSwap), kSwap) : kSwap);
    finish(delay, elementSwapData.origin);
    // Queued second with the same delay, so onSwapFinish runs after both elements have reported.
    finish(delay, elementSwapData.destination, [this, elementSwapData] { swapCommand->onSwapFinish(elementSwapData); });
}

void HeadlessView::onElementSwapRefused(ElementSwapData elementSwapData) {
    const float delay = length(kRefusal);
    finish(delay, elementSwapData.origin);
    finish(delay, elementSwapData.destination);
}

void HeadlessView::OnGridShufflingBegin(std::span<const Token> /*elementTokens*/, Callback onComplete) {
    // No timer starts here. The callback is kept until OnGridShufflingComplete gives it one.
    ++shuffleCount;
    onShuffled = std::move(onComplete);
}

void HeadlessView::OnGridShufflingComplete(std::span<const ElementData> /*elementGroup*/) {
    finish(length(kShuffle), {}, std::move(onShuffled));
}

float HeadlessView::AnimateCombiningOfBoosters(Token /*booster*/, Token /*activator*/) {
    return length(kCombining);
}

void HeadlessView::StripeEffect(CellRC /*rc*/, float /*rotationDegree*/, Callback onTest) {
    // Without a callback nothing is queued, so the beam does not hold up the board.
    if (onTest) finish(length(kBeam), {}, std::move(onTest));
}

void HeadlessView::ShootRainbow(Token supercolorElement, std::span<const Token> elementList, Callback onComplete) {
    // Ten targets take 0.9 + 10 * 0.08 = 1.7 seconds.
    const float seconds = kRainbow + kRainbowPerBeam * static_cast<float>(elementList.size());
    finish(length(seconds), supercolorElement, std::move(onComplete));
}

void HeadlessView::AnimateBoosterFlyer(Token flyerToken, Token boosterToken,
                                       std::span<const CellHolder> defeatCellHolders, Callback onHitNearestCells,
                                       Callback onTakeoff, std::function<void(CellHolder)> onComplete) {
    const float launch = kMoment + (boosterToken.isValid() ? length(kFlyerJoining) : 0);
    const bool isPair = typeOf(boosterToken) == BOOSTER_FLYER;
    // In a pair the second flyer is itself a rocket, and reports after its own impact below.
    if (!isPair) finish(launch, boosterToken);
    finish(launch + kFlyerNearHit, {}, std::move(onHitNearestCells));

    // Each rocket but the third is the view of a flyer piece, and reports that piece after its impact.
    const Token rockets[] = {flyerToken, isPair ? boosterToken : Token::invalid};
    for (std::size_t i = 0; i < defeatCellHolders.size(); ++i) {
        // Takeoffs are 0.55 seconds apart. With no booster and steady times, they come at 0.551
        // and 1.101, and the landings at 2.052 and 2.602. Erratic flights may land in another
        // order, but each lands after its own takeoff.
        const float takeoff = launch + kFlyerTakeoff * static_cast<float>(i + 1);
        const float landing = takeoff + kMoment + length(kFlyerFlight);
        // Called once, when the last rocket leaves, whereas onComplete runs for each landing with
        // its own target.
        if (i + 1 == defeatCellHolders.size()) finish(takeoff, {}, onTakeoff);
        finish(landing, {}, [onComplete, target = defeatCellHolders[i]] { onComplete(target); });
        if (i < std::size(rockets)) finish(landing + kFlyerImpact, rockets[i]);
    }
}

void HeadlessView::Update(ObservationSubjectInterface* /*theChangedSubject*/) {
    // The EXIT set below is ignored here, so it starts no second animation.
    if (handBoosterSubject->GetState() != HandBoosterSubject::State::ENTER) return;
    finish(kMoment + length(kHandBoosterImpact), {},
           [this] { handBoosterSubject->SetState(HandBoosterSubject::State::EXIT); });
}

void HeadlessView::addTutorial(std::vector<std::shared_ptr<TutorialData>> dataList) {
    tutorialSteps.insert(tutorialSteps.end(), dataList.begin(), dataList.end());
}

void HeadlessView::showTutorial() {
    if (tutorialSteps.empty()) return;
    tutorialStep = tutorialSteps.front();
    tutorialSteps.pop_front();
    isTutorialShown = true;
}

void HeadlessView::hideTutorial() {
    // Cleared before the callback, which may show the next step and set the flag again.
    isTutorialShown = false;
    if (tutorialStep && tutorialStep->callBack) tutorialStep->callBack();
}

// Unlike hideTutorial, this does not run the step's callback. tutorialStep keeps pointing to the
// last step shown.
void HeadlessView::closeTutorial() {
    tutorialSteps.clear();
    isTutorialShown = false;
}

}  // namespace quillo::bot
