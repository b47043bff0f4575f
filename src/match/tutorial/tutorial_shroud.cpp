/*
 * Three separate components: one switches two images between catching touches and letting them
 * through, one places a round highlight and an arrow, and one removes its node on dismissal and
 * then runs a callback.
 */
#include "match/tutorial/tutorial_shroud.h"

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "match/tutorial/tutorial_arrow.h"

namespace quillo {

void TutorialShroud::describe(engine::Fields& fields) {
    fields.required("image1", image1);
    fields.required("image2", image2);
}

void TutorialShroud::setPressing(bool pressing) {
    // Remembered apart from the images' flags, because leaving makes them catch again without
    // ending the press. A pointer that comes back still held finds them open.
    isPressing = pressing;
    setCatching(!pressing);
}

void TutorialShroud::setCatching(bool catching) {
    image1->catchesTouches = image2->catchesTouches = catching;
}

void TutorialShroudCircle::describe(engine::Fields& fields) {
    fields.required("tutorialArrow", tutorialArrow);
    fields.required("gCircle", gCircle);
}

void TutorialShroudCircle::SetCirclePosition(Vec2 center) {
    // Moves the circle alone; the arrow stays where onStart put it.
    gCircle->setWorldPosition(center);
}

void TutorialShroudCircle::onStart() {
    constexpr Vec2 kArrowPosition{0, 2.8f};
    tutorialArrow->SetOriginalPos(kArrowPosition);
}

void TutorialShroudAfterHunter::describe(engine::Fields& fields) {
    fields.handler("OnDismissed", this, &TutorialShroudAfterHunter::OnDismissed);
}

void TutorialShroudAfterHunter::OnDismissed() {
    node().destroy();
    VoskUtil::Call(callBack);
}

}  // namespace quillo
