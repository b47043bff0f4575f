/*
 * Carries out changes to single pieces: clearing, flying into a goal, replacing, merging,
 * transforming and updating in place. A piece that goes is marked as leaving and then handed to
 * its view's own exit or deleted; a piece that comes is built by CreateElement. The rules wait for
 * a report on each token, so a missing view leads to a report at once or at the end of a sequence,
 * not to silence. The small setters at the end report nothing and skip a missing view.
 */
#include "board/element_kinds.h"
#include "board_view/grid_view.h"
#include "core/quillo_const.h"
#include "match/hud/objective_abstract_view.h"

namespace quillo {

// The exits are tried in order: a flight into the goal, then the view's own Remove, and
// destruction when both decline. The order matters, because a piece that flies to a goal must not
// start a second exit.
void GridView::ClearElement(Token token, std::optional<GoalData> goal) {
    ElementViewAbstract* view = expectView(token, "ClearElement");
    if (!view) {
        // No piece can fly to the goal, so its result is passed on directly; otherwise the
        // objective would miss this change.
        if (goal && ObjectiveAbstractView::current) ObjectiveAbstractView::current->OnGoalResultChanged(*goal);
        return SetElementActionComplete(token);
    }
    view->markLeaving();
    if ((goal && ThrowElementIntoGoal(*view, *goal)) || view->Remove()) return PlayMatchSFX();

    view->startDestroying();
    if (const auto sounds = boosterSounds(view->elementType)) {
        PlaySFX(sounds->destroyed);
    } else {
        PlayMatchSFX();
    }
}

void GridView::FlyAwayElement(Token token) {
    ElementViewAbstract* view = viewOrReport(token, "FlyAwayElement");
    if (!view) return;
    view->markLeaving();
    view->startFlyingAway();
    PlayMatchSFX();
}

void GridView::DeleteCage(Token token) {
    ElementViewAbstract* view = viewOrReport(token, "DeleteCage");
    if (!view) return;
    view->markLeaving();
    view->startDestroying();
}

void GridView::ThrowElementIntoGoal(Token token, const GoalData& goal) {
    ElementViewAbstract* view = expectView(token, "ThrowElementIntoGoal");
    // When no flight begins, nothing later would complete the token, so it is completed here.
    if (!view || !ThrowElementIntoGoal(*view, goal)) SetElementActionComplete(token);
}

// Returns false without touching the view when there is no objective or it offers no goal to fly
// into, which leaves the caller free to choose another exit.
bool GridView::ThrowElementIntoGoal(ElementViewAbstract& view, const GoalData& goal) {
    GoalAbstractView* goalView = ObjectiveAbstractView::current
                                     ? ObjectiveAbstractView::current->GoalToFlyInto(view.elementType, goal)
                                     : nullptr;
    if (!goalView) return false;
    view.startFlyingToGoal(*goalView, goal);
    return true;
}

void GridView::onElementReplacing(const ElementReplaceData& data) {
    constexpr float kStepDuration = 0.05f;
    // Captures the data by value, as it may run after the caller's reference has gone. The new
    // piece reports the source's token together with its own.
    const auto replace = [this, data] {
        DeleteElement(data.source);
        appear(data.destination, kStepDuration, {data.source});
    };
    ElementViewAbstract* source = expectView(data.source, "onElementReplacing");
    playMadeSound(data.destination.type);
    // A pearl has just flown onto the piece, and covers it.
    if (!source || data.destination.type == ElementType::CLAM_PEARL) return replace();
    source->markLeaving();
    // The source shrinks for 0.05 s and the new piece then punches for 0.05 s, so both tokens are
    // reported after about 0.1 s.
    tween::sequence(*this).append(tween::scale(source->node(), 0, kStepDuration)).onComplete(replace);
}

// The pieces slide together into the destination cell for 0.125 s, are removed, and the new piece
// appears there. Tokens without a view are left out of the movement but stay in the list that is
// reported.
void GridView::OnElementsTransforming(std::span<const Token> originElementGroup,
                                      const ElementData& destinationElement) {
    constexpr float kStepDuration = 0.125f;
    const engine::Tween gathering = tween::sequence(*this);
    for (const Token token : originElementGroup) {
        ElementViewAbstract* view = expectView(token, "OnElementsTransforming");
        if (!view) continue;
        view->markLeaving();
        gathering.join(tween::move(view->node(), convertToPosition(destinationElement.rc), kStepDuration));
    }
    playMadeSound(destinationElement.type);
    // The tokens are copied because a span owns nothing and the callback runs after this call has
    // returned.
    gathering.onComplete(
        [this, destinationElement, origins = std::vector(originElementGroup.begin(), originElementGroup.end())] {
            for (const Token token : origins) removeOrDelete(GetElementView(token));
            appear(destinationElement, kStepDuration, origins);
        });
}

// The immediate counterpart of the two above: no sequence, and both tokens are reported before it
// returns.
void GridView::TransformElement(Token origin, const ElementData& destination) {
    removeOrDelete(expectView(origin, "TransformElement"));
    CreateElement(destination);
    report(std::array{origin, destination.token});
    playMadeSound(destination.type);
}

// Remove may refuse, and then the view is deleted directly.
void GridView::removeOrDelete(ElementViewAbstract* view) {
    if (!view) return;
    view->markLeaving();
    if (!view->Remove()) DeleteElement(view);
}

// If no view can be created the sequence stays empty and still reports, so a failed creation does
// not hold up the rules.
void GridView::appear(const ElementData& element, float seconds, std::vector<Token> origins) {
    const engine::Tween sequence = tween::sequence(*this);
    if (const ElementViewAbstract* view = CreateElement(element)) {
        sequence.append(tween::punchScale(view->node(), QuilloConst::ELEMENT_SCALE_PUNCH, seconds, 1, 1));
    }
    origins.push_back(element.token);
    sequence.onComplete([this, tokens = std::move(origins)] { report(tokens); });
}

void GridView::onElementChanged(const ElementData& data) {
    if (ElementViewAbstract* view = viewOrReport(data.token, "onElementChanged")) {
        view->shownData = data;
        view->onChanged(data);
    } else if (const auto* unit = std::get_if<GivenUnit>(&data.custom)) {
        // The changed piece's own token was already reported by viewOrReport. The unit it was to
        // give has a token too, which no view will now complete.
        SetElementActionComplete(unit->element.token);
    }
}

void GridView::SetElementTarget(Token token, Token target) {
    if (ElementViewAbstract* view = GetElementView(token)) view->targetElementToken = target;
}

void GridView::onElementBeforeSpread(const ElementData& data) {
    if (ElementViewAbstract* view = GetElementView(data.token)) view->OnBeforeSpread();
}

void GridView::SetElementBean(const ElementData& data) {
    if (ElementViewAbstract* view = GetElementView(data.token)) view->SetBean(data.hasBean);
}

}  // namespace quillo
