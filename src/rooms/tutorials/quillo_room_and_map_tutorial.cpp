#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

#include <algorithm>

#include "core/localization/quillo_text_localization.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "platform/preferences.h"
#include "rooms/tutorials/tutorial_arrow.h"

namespace quillo {

void QuilloRoomAndMapTutorial::describe(engine::Fields& fields) {
    fields.required("tutorialBubble", tutorialBubble);
    fields.required("textInBubble", textInBubble);
    fields.field("tutorialArrow", tutorialArrow);
    fields.field("arrowPositions", arrowPositions);
    fields.field("bubblePositions", bubblePositions);
    fields.handler("OnClick", this, &QuilloRoomAndMapTutorial::GoToNextStep);
}

void QuilloRoomAndMapTutorial::SetEnabled(bool value) {
    if (enabled() == value) return;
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

int QuilloRoomAndMapTutorial::checkedStep(int step) const {
    return std::clamp(step, INITIAL_STEP, completeStep());
}

void QuilloRoomAndMapTutorial::applyStep(int step) {
    currentStep = prefsKey ? checkedStep(step) : INITIAL_STEP;
    if (prefsKey) platform::prefs().setInt(prefsKey, currentStep);
    UpdateState();
    onStep(currentStep);
}

void QuilloRoomAndMapTutorial::UpdateState() {
    node().setActive(enabled() && !IsComplete());
    if (!GetActive()) return;

    const auto step = static_cast<std::size_t>(currentStep);
    if (tutorialArrow && step < arrowPositions.size() && arrowPositions[step]) {
        const Vec2 rise(0, delta / engine::kCanvasUnitsPerWorldUnit);
        tutorialArrow->parent()->setWorldPosition(arrowPositions[step]->worldPosition() + rise);
        keepBobbing(*tutorialArrow);
    }
    if (step < bubblePositions.size()) SetBubblePositon(bubblePositions[step]);
    textInBubble->SetText(GetBubbleText(currentStep));
}

void QuilloRoomAndMapTutorial::SetBubblePositon(Vec2 position) {
    tutorialBubble->setLocalPosition(position);
}

void QuilloRoomAndMapTutorial::SetArrowRotation(float angle) {
    if (tutorialArrow) tutorialArrow->parent()->setWorldRotation(angle);
}

}  // namespace quillo
