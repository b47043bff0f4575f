/*
 * Carries a hand booster's use from the tap to its effect in two halves. activate checks the use,
 * holds the turn and announces it through the subject; Update waits for EXIT and starts a routine
 * that runs OnExit and then releases the turn. Between the halves the tapped element is kept as a
 * token, since it may be gone by the impact. The brush also marks its targets in the first half
 * and hits them in the second.
 */
#include "match/hand_boosters/quillo_hand_booster_command.h"

#include <algorithm>

#include "board/element_activity.h"
#include "board/grid.h"
#include "engine/inject/container.h"
#include "match/hand_boosters/hand_booster_subject.h"
#include "match/turns/grid_complete_command.h"

namespace quillo {
namespace {

constexpr float kBrushRingInterval = 0.14f;

}  // namespace

void QuilloHandBoosterCommand::inject(engine::Injector& in) {
    BoosterCommand::inject(in);
    in(handBoosterSubject);
}

void QuilloHandBoosterCommand::OnPostConstruct() {
    handBoosterSubject->Attach(this);
}

void QuilloHandBoosterCommand::activate(IBoostable& handBooster, IElement* activator, std::optional<CellRC> rc) {
    if (!activator) return;
    // Comes before OnEnter, because the brush measures its rings from activatorCell.
    activatorCell = TransformActivatorCell(*activator, rc);
    if (!OnEnter(*activator)) return;

    // The pending use and the held turn are in place before the announcement, since an EXIT counts
    // only while booster is set.
    booster = &handBooster;
    activatorToken = activator->token();
    gridCompleteCommand->HoldTurn();
    handBoosterSubject->SetBoosterType(handBooster.boosterType(), activatorCell);
}

void QuilloHandBoosterCommand::Update(ObservationSubjectInterface* /*theChangedSubject*/) {
    if (booster && handBoosterSubject->GetState() == HandBoosterSubject::State::EXIT) {
        // Emptying booster as the routine starts makes a repeated EXIT do nothing and leaves the
        // command free for its next use.
        startRoutine(applyEffect(std::exchange(booster, nullptr)));
    }
}

engine::Routine QuilloHandBoosterCommand::applyEffect(IBoostable* handBooster) {
    IElement* activator = grid->getElement(activatorToken);
    // Awaited to the end, so the turn stays held through the whole of a brush's sweep.
    co_await OnExit(handBooster, activator);
    gridCompleteCommand->ReleaseTurn();
}

engine::Routine QuilloHummerHandBoosterCommand::OnExit(IBoostable* handBooster, IElement* activator) {
    // Uses the element's own holder rather than activatorCell, so the hit goes where the element
    // is now.
    if (activator) grid->HitCell(activator->Holder(), handBooster, nullptr);
    co_return;
}

CellRC QuilloBrushHandBoosterCommand::TransformActivatorCell(const IElement& activator,
                                                             std::optional<CellRC> rc) const {
    return rc.value_or(activator.RC());
}

bool QuilloBrushHandBoosterCommand::OnEnter(IElement& activator) {
    ElementActivity* activity = elementActivityList->Create("Brush Hand Booster");
    // Enough rings to cross the board from edge to edge: 9 rows by 7 columns give rings 0 to 8,
    // and row 8 is 8 steps from row 0.
    elementRanges.assign(std::max(grid->RowCount(), grid->ColumnCount()), {});
    if (mark(&activator, activity)) elementRanges.front().push_back(activator.token());
    for (int ring = 1; ring < std::ssize(elementRanges); ++ring) {
        for (const CellRC step : Grid::Directions) {
            // The ring number stretches each direction: in ring 2, a step of {0, 1} reaches the
            // cell two columns along.
            IElement* element = grid->getTopElement(activatorCell + CellRC{step.row * ring, step.column * ring});
            if (mark(element, activity)) elementRanges[ring].push_back(element->token());
        }
    }
    // With nothing marked the use is called off, before the turn is held or anything is announced.
    const bool tookAny = !activity->IsEmpty();
    elementActivityList->CollectEmpty(activity);
    return tookAny;
}

engine::Routine QuilloBrushHandBoosterCommand::OnExit(IBoostable* handBooster, IElement* /*activator*/) {
    // The next brush may enter while this one still sweeps.
    const std::vector<TokenList> rings = std::move(elementRanges);
    // Copied because a later activate overwrites activatorCell during the waits below.
    const CellRC center = activatorCell;
    for (const TokenList& ring : rings) {
        // The wait precedes every ring, the innermost and empty ones included: ring 0 is hit after
        // 0.14 seconds, ring 2 after 0.42.
        co_await engine::seconds(kBrushRingInterval);
        const ElementList elements = elementsOf(ring);
        spreadGrass({center}, elements);
        grid->HitActiveElements(elements, handBooster);
    }
}

void QuilloBowlHandBoosterCommand::inject(engine::Injector& in) {
    QuilloHandBoosterCommand::inject(in);
    in(superColorBooster, BoosterType::SUPER_COLOR);
}

engine::Routine QuilloBowlHandBoosterCommand::OnExit(IBoostable* handBooster, IElement* activator) {
    // The routine ends once this call returns, and the turn held by activate is released then.
    superColorBooster->activate(*handBooster, activator, activatorCell);
    co_return;
}

}  // namespace quillo
