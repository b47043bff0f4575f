/*
 * Runs the tutorial hints of the map. TutorialShroudMap grows in, waits and shrinks away by
 * itself, then calls back; MapHintAbstract stays until it is dismissed and goes at once. The two
 * Didodurezi hints only supply text with a star count.
 */
#include "rooms/tutorials/map_hint_abstract.h"

#include <fmt/core.h>

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace quillo {

namespace {

constexpr float kScaleSeconds = 0.25f;
constexpr float kShownSeconds = 3;

}  // namespace

void TutorialShroudMap::describe(engine::Fields& fields) {
    fields.handler("OnDismissed", this, &TutorialShroudMap::OnDismissed);
}

void TutorialShroudMap::onStart() {
    tween::scale(node(), 1, kScaleSeconds).ease(engine::Ease::OutBack);
    // The wait is counted from the start and includes the growing: shrinking begins at 3 seconds
    // and ends at about 3.25.
    engine::after(*this, kShownSeconds, [this] { OnDismissed(); });
}

void TutorialShroudMap::OnDismissed() {
    // A tap and the timer can both arrive here. The first call sets the flag and goes on; later
    // ones return, so the callback is not run twice.
    if (std::exchange(isDismissing, true)) return;
    tween::scale(node(), 0, kScaleSeconds).ease(engine::Ease::InBack).onComplete([this] {
        node().destroy();
        VoskUtil::Call(callBack);
    });
}

void MapHintAbstract::describe(engine::Fields& fields) {
    fields.field("gHint", gHint);
    fields.field("txtDescription", txtDescription);
    fields.handler("Dismiss", this, &MapHintAbstract::Dismiss);
    // Both handler names lead to Dismiss, so a template may use either.
    fields.handler("OnDismissed", this, &MapHintAbstract::Dismiss);
}

void MapHintAbstract::Dismiss() {
    node().destroy();
}

void MapHintAbstract::moveHintTo(float worldX) {
    // Only x changes; the hint keeps its height. Without a gHint nothing moves.
    if (gHint) gHint->setWorldPosition({worldX, gHint->worldPosition().y});
}

// Here the number is the stars still missing, whereas TutorialShroudDidodureziIcon takes the stars
// already won.
void TutorialShroudDidodurezi::SetText(int starAmount) {
    VoskUtil::ChangeText(
        txtDescription,
        fmt::format("You just need {} more stars to free Rainbow Lorikeet and get a sweet reward!", starAmount));
}

void TutorialShroudDidodureziIcon::SetText(int starAmount) {
    VoskUtil::ChangeText(txtDescription,
                         fmt::format("Nice work on getting {} stars, you're on your way to rescue the first bird. "
                                     "Check out the Didodurezi to see your progress!",
                                     starAmount));
}

}  // namespace quillo
