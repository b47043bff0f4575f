#include "rooms/tutorials/quillo_room_stuff_tutorial.h"

#include "platform/preferences.h"

namespace quillo {

namespace {

constexpr const char* kStepKey = "Room-Tutorial-Step";
constexpr float kArrowRise = 20;

// clang-format off
constexpr std::string_view kTexts[] = {
    "Hi, I’m Rud! I’ll help you design your first amazing room! Let's add a floor first. Tap on the floor marker to start!",
    "We'll need to buy a floor with some coins! Tap on the floor button to see the choices!",
    "Cool, here you can see and select design items. Pick a floor to brighten up the room!",
    "Excellent! Now apply it to the room and see how it sits",
    "Great floor choice! To unlock more design items we'll need more coins. Earn coins by matching design elements. Let's play!",
};
// clang-format on

}  // namespace

QuilloRoomStuffTutorial::QuilloRoomStuffTutorial()
    : QuilloRoomAndMapTutorial({std::begin(kTexts), std::end(kTexts)}, kArrowRise, kStepKey) {}

void QuilloRoomStuffTutorial::Reset() {
    platform::prefs().setInt(kStepKey, INITIAL_STEP);
}

}  // namespace quillo
