/*
 * Takes a book off its shelf by one of two exits. Both begin with pullOut, which moves the node to
 * a new parent and plays the hit, and both wait 0.6 seconds for it. The book then either hops into
 * the goal, or fades out and is handed back to the grid.
 */
#include "board_view/elements/containers/quillo_element_book_view.h"

#include "board_view/grid_view.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {
namespace {

/// By ElementColor. Whatever its name, each skin is drawn in the colour of the pieces that take the book.
constexpr std::string_view kSkins[] = {"red", "red", "yellow", "blue", "pink", "green", "deep blue"};
constexpr float kPullOutSeconds = 0.6f;
constexpr float kRemovalSeconds = 0.95f;
/// How a book that leans back by 55 degrees is foreshortened.
constexpr Vec2 kTilt{0, -0.43f};
constexpr float kTiltAt = 0.8f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kLandingScale = 1.5f;
constexpr float kLandingStepSeconds = 0.2f;

}  // namespace

void QuilloElementBookView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("psHit", psHit);
}

void QuilloElementBookView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    // Colours 1 to 6 pick their own skin; a colour outside that range, such as -1 or 7, takes the
    // first entry, which keeps the index within the table.
    if (skeleton) skeleton->setSkin(kSkins[data.color > 0 && data.color < std::ssize(kSkins) ? data.color : 0]);
    loop("book_idel");
}

void QuilloElementBookView::startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) {
    pullOut(goalView.node());
    // The hop starts at 0.6 seconds and the tilt at 0.8, so the book begins to lean 0.2 seconds
    // into its hop.
    const auto flight = tween::sequence(tenancy()).interval(kPullOutSeconds).append(hopInto(goalView));
    if (skeleton)
        flight.insert(kTiltAt, tween::punchScale(skeleton->node(), kTilt, kTiltSeconds, 1, 1).ease(Ease::Linear));
    // On landing the book swells to 1.5, then shrinks back while it fades. The arrival callback
    // waits for both.
    flight.append(tween::scale(node(), kLandingScale, kLandingStepSeconds))
        .append(tween::scale(node(), 1, kLandingStepSeconds))
        .join(tween::fade(node(), 0, kLandingStepSeconds))
        .onComplete(arrivalAt(goalView, goalData));
}

void QuilloElementBookView::StartRemoving() {
    pullOut(gridView->node());
    // The fade takes 0.95 - 0.6 = 0.35 seconds after its delay, so the whole exit lasts 0.95.
    tween::fade(node(), 0, kRemovalSeconds - kPullOutSeconds)
        .delay(kPullOutSeconds)
        .ownedBy(tenancy())
        .onComplete([this] { gridView->CompleteElementRemove(this); });
}

void QuilloElementBookView::pullOut(engine::Node& parent) {
    markLeaving();
    node().setParent(&parent);
    playBurst(psHit);
    if (!skeleton) return;
    skeleton->play("book_hit");
    skeleton->queue("book_front_idel", false, kPullOutSeconds);
}

}  // namespace quillo
