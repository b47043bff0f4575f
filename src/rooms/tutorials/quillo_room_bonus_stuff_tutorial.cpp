/*
 * Gives two explanations, each ended by OK, which saves the following step and hides the tutorial
 * until it is enabled again. UpdateState adds the arrow's angle, the button and the shroud to what
 * the base shows.
 */
#include "rooms/tutorials/quillo_room_bonus_stuff_tutorial.h"

#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "platform/preferences.h"

namespace quillo {

namespace {

constexpr const char* kStepKey = "Room-Bonus-Stuff-Tutorial-Step";
constexpr float kArrowRise = 20;
constexpr float kPointingRight = 90;

constexpr const char* kProgressText =
    "As you place decor items in the room, the room progress will increase. Start filling it to get bonus items!";
constexpr const char* kStarText =
    "Nice, you just earned a bonus decor item! Let’s finish up the room and make your client happy!";

}  // namespace

QuilloRoomBonusStuffTutorial::QuilloRoomBonusStuffTutorial()
    : QuilloRoomAndMapTutorial({kProgressText, kStarText}, kArrowRise, kStepKey) {}

void QuilloRoomBonusStuffTutorial::describe(engine::Fields& fields) {
    QuilloRoomAndMapTutorial::describe(fields);
    fields.field("buttonOk", buttonOk);
    fields.field("shroud", shroud);
    fields.handler("OnOK", this, &QuilloRoomBonusStuffTutorial::OnOK);
}

void QuilloRoomBonusStuffTutorial::Reset() {
    // Changes the saved number only: a live tutorial keeps its step until it is enabled again or
    // invalidated.
    platform::prefs().setInt(kStepKey, INITIAL_STEP);
}

void QuilloRoomBonusStuffTutorial::UpdateState() {
    QuilloRoomAndMapTutorial::UpdateState();
    // Needs the base's update first, which settles GetActive. The angle stays on the arrow's
    // parent, so other steps must turn it back to 0.
    SetArrowRotation(GetActive() && HasStep(ROOM_PROGRESS) ? kPointingRight : 0);
    if (!buttonOk) return;
    buttonOk->setActive(HasStep(ROOM_PROGRESS) || HasStep(BONUS_STUFF));
    if (buttonOk->activeSelf() && shroud) shroud->setEnabled(GetActive());
}

void QuilloRoomBonusStuffTutorial::OnOK() {
    if (!GetActive()) return;
    // Must come before hiding, as SetStep ignores a hidden tutorial and the same text would return
    // next time.
    GoToNextStep();
    SetEnabled(false);
}

}  // namespace quillo
