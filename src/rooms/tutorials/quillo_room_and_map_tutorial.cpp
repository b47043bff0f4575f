/*
 * Leads the player through a list of texts and remembers the step under a key. Changes of step end
 * in applyStep, which bounds the number, saves it, updates the view and then raises onStep.
 * Invalidate gets there with the saved step even while hidden, the other ways only while the node
 * shows. UpdateState calls virtual hooks for arrow, bubble and text, so a subclass can replace one
 * and keep the order.
 */
#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

#include <algorithm>

#include "core/localization/quillo_text_localization.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "platform/preferences.h"
#include "rooms/tutorials/tutorial_arrow.h"

namespace quillo {

void QuilloRoomAndMapTutorial::describeParts(engine::Fields& fields) {
    fields.required("tutorialBubble", tutorialBubble);
    fields.required("textInBubble", textInBubble);
    fields.field("tutorialArrow", tutorialArrow);
    fields.handler("OnClick", this, &QuilloRoomAndMapTutorial::GoToNextStep);
}

void QuilloRoomAndMapTutorial::describe(engine::Fields& fields) {
    describeParts(fields);
    fields.field("arrowPositions", arrowPositions);
    fields.field("bubblePositions", bubblePositions);
    fields.field("bubbleMargin", bubbleMargin);
}

void QuilloRoomAndMapTutorial::SetEnabled(bool value) {
    if (enabled() == value) return;
    // Comes before Invalidate, because UpdateState reads enabled() to decide whether the node
    // shows.
    setEnabled(value);
    if (value) {
        Invalidate();
    } else {
        node().setActive(false);
    }
}

bool QuilloRoomAndMapTutorial::GetActive() const {
    return node().activeSelf();
}

void QuilloRoomAndMapTutorial::Invalidate() {
    applyStep(prefsKey ? platform::prefs().getInt(prefsKey, INITIAL_STEP) : INITIAL_STEP);
}

void QuilloRoomAndMapTutorial::SetStep(int step) {
    if (GetActive()) applyStep(step);
}

void QuilloRoomAndMapTutorial::GoToNextStep() {
    if (!IsComplete()) SetStep(currentStep + 1);
}

void QuilloRoomAndMapTutorial::PassStep(int passedStep) {
    if (!GetActive()) return;
    currentStep = passedStep;
    GoToNextStep();
}

int QuilloRoomAndMapTutorial::checkedStep(int step) const {
    // With two texts the range is 0 to 2, and 2 means complete: a stored 7 becomes 2 and the
    // tutorial stays hidden, a stored -1 becomes 0.
    return std::clamp(step, INITIAL_STEP, completeStep());
}

void QuilloRoomAndMapTutorial::applyStep(int step) {
    // Without a key every step becomes the first.
    currentStep = prefsKey ? checkedStep(step) : INITIAL_STEP;
    if (prefsKey) platform::prefs().setInt(prefsKey, currentStep);
    UpdateState();
    // Raised last, so listeners find the new step already saved and the node shown or hidden to
    // match.
    onStep(currentStep);
}

void QuilloRoomAndMapTutorial::UpdateState() {
    node().setActive(enabled() && !IsComplete());
    if (!GetActive()) return;

    SetCurrentStepArrow();
    if (const auto position = bubblePositionOf(currentStep)) SetBubblePositon(*position);
    textInBubble->SetText(GetBubbleText(currentStep));
}

std::string_view QuilloRoomAndMapTutorial::GetBubbleText(int step) const {
    const auto index = static_cast<std::size_t>(step);
    return step >= 0 && index < bubbleTexts.size() ? bubbleTexts[index] : std::string_view{};
}

void QuilloRoomAndMapTutorial::SetCurrentStepArrow() {
    const auto step = static_cast<std::size_t>(currentStep);
    if (currentStep < 0 || step >= arrowPositions.size() || !arrowPositions[step]) return;
    // The rise is in canvas units and the target's position in world units, hence the division. A
    // step without a target returned above and leaves the arrow where it was.
    SetArrowPosition(arrowPositions[step]->worldPosition() + Vec2(0, delta / engine::kCanvasUnitsPerWorldUnit));
}

std::optional<Vec2> QuilloRoomAndMapTutorial::bubblePositionOf(int step) const {
    const auto index = static_cast<std::size_t>(step);
    if (step < 0 || index >= bubblePositions.size()) return std::nullopt;
    return bubblePositions[index];
}

void QuilloRoomAndMapTutorial::SetBubblePositon(Vec2 position) {
    tutorialBubble->setLocalPosition(inSight(position));
    onBubblePlaced();
}

void QuilloRoomAndMapTutorial::onCanvasResized() {
    if (!GetActive() || IsComplete()) return;
    SetCurrentStepArrow();
    if (const auto position = bubblePositionOf(currentStep)) {
        // Sets the place directly instead of through SetBubblePositon, so that an override which
        // slides the bubble in does not play again at each resize.
        tutorialBubble->setLocalPosition(inSight(*position));
        onBubblePlaced();
    }
}

// On a canvas narrower than the one a position was chosen for, the bubble moves in from the side.
Vec2 QuilloRoomAndMapTutorial::inSight(Vec2 position) const {
    const engine::Node* area = tutorialBubble->parent();
    if (!area || area->size().x <= 0) return position;
    const float halfWidth = tutorialBubble->size().x * tutorialBubble->localScale().x / 2;
    const float left = area->rect().min.x + bubbleMargin + halfWidth;
    const float right = area->rect().max.x - bubbleMargin - halfWidth;
    // A bubble too wide for its parent is centred, since std::clamp needs left <= right. For a
    // parent from -200 to 200 and a margin of 10, a bubble 300 wide may stand from -40 to 40, so x
    // = 100 becomes 40; one 500 wide gives 60 and -60, so x becomes 0.
    if (left > right) return {(left + right) / 2, position.y};
    return {std::clamp(position.x, left, right), position.y};
}

void QuilloRoomAndMapTutorial::SetArrowPosition(Vec2 worldPosition) {
    if (!tutorialArrow) return;
    // The parent moves, because the bobbing tween keeps changing the arrow's own position.
    tutorialArrow->parent()->setWorldPosition(worldPosition);
    keepBobbing(*tutorialArrow);
}

void QuilloRoomAndMapTutorial::SetArrowLocalPosition(Vec2 localPosition) {
    if (!tutorialArrow) return;
    tutorialArrow->parent()->setLocalPosition(localPosition);
    keepBobbing(*tutorialArrow);
}

void QuilloRoomAndMapTutorial::SetArrowRotation(float angle) {
    if (tutorialArrow) tutorialArrow->parent()->setWorldRotation(angle);
}

}  // namespace quillo
