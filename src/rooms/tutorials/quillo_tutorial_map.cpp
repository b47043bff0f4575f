#include "rooms/tutorials/quillo_tutorial_map.h"

#include "platform/preferences.h"

namespace quillo {

namespace {

constexpr const char* kStepKey = "Map-Tutorial-Step";
constexpr const char* txt1 =
    "This is a map of Marrow Quay. You can find new clients in need of your design skills and also unique design "
    "quests! Tap on the next client to help with her home design!";
constexpr const char* txt2 = "Great. Here you can see the design details and reward. Let's get started!";

}  // namespace

QuilloTutorialMap::QuilloTutorialMap() : QuilloRoomAndMapTutorial({txt1, txt2}, 0, kStepKey) {}

void QuilloTutorialMap::Reset() {
    platform::prefs().setInt(kStepKey, SELECT_CLIENT);
}

}  // namespace quillo
