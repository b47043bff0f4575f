#include "rooms/tutorials/quillo_room_stuff_tutorial.h"

#include <algorithm>

#include "engine/resources/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/preferences.h"

namespace quillo {

namespace {

constexpr const char* kStepKey = "Room-Tutorial-Step";
constexpr float kArrowRise = 20;
/// How far the guide keeps above the browser's buttons, in canvas units; more would push the bubble under the top bar.
constexpr float kGuideClearance = 8;

// clang-format off
constexpr std::string_view kTexts[] = {
    "Hi, I’m Rud! I’ll help you design your first amazing room! Let's add a floor first. Tap on the floor marker to start!",
    "We'll need to buy a floor with some coins! Tap on the floor button to see the choices!",
    "Cool, here you can see and select design items. Pick a floor to brighten up the room!",
    "Excellent! Now apply it to the room and see how it sits",
    "Great floor choice! To unlock more design items we'll need more coins. Earn coins by matching design elements. Let's play!",
};
// clang-format on

engine::Rect areaOf(const engine::Node& node) {
    return node.worldTransform().bounds(node.rect());
}

}  // namespace

QuilloRoomStuffTutorial::QuilloRoomStuffTutorial()
    : QuilloRoomAndMapTutorial({std::begin(kTexts), std::end(kTexts)}, kArrowRise, kStepKey) {}

void QuilloRoomStuffTutorial::ButtonTarget::describe(engine::Fields& fields) {
    fields.required("target", target);
    fields.required("button", button);
    fields.field("offset", offset);
}

void QuilloRoomStuffTutorial::describe(engine::Fields& fields) {
    QuilloRoomAndMapTutorial::describe(fields);
    fields.field("browser", browser);
    fields.field("buttonTargets", buttonTargets);
    fields.field("guide", guide);
}

void QuilloRoomStuffTutorial::Reset() {
    platform::prefs().setInt(kStepKey, INITIAL_STEP);
}

engine::Node* QuilloRoomStuffTutorial::findBrowser() const {
    if (browser.empty()) return nullptr;
    for (const engine::Node* around = node().parent(); around; around = around->parent()) {
        if (engine::Node* found = around->findBelow(browser)) return found;
    }
    return nullptr;
}

// The browser stands at the bottom, or higher when it would hide its item, so the targets go where it is now: where
// its buttons rest, leaving out the bounce with which it opens.
void QuilloRoomStuffTutorial::SetCurrentStepArrow() {
    if (const engine::Node* found = findBrowser()) {
        const Vec2 middle = found->worldPosition();
        const float bounce = found->localScale().x;
        for (const ButtonTarget& each : buttonTargets) {
            const engine::Node* button = found->find(each.button);
            if (!button || !each.target || bounce <= 0) continue;
            const Vec2 resting = middle + (button->worldPosition() - middle) / bounce;
            each.target->setWorldPosition(resting + each.offset / engine::kCanvasUnitsPerWorldUnit);
        }
    }
    QuilloRoomAndMapTutorial::SetCurrentStepArrow();
}

// On a narrow canvas the guide cannot stand beside the browser, so the bubble goes up until he stands above its
// buttons. Each of his parts is weighed alone: the box around the whole of him holds much that is empty.
void QuilloRoomStuffTutorial::onBubblePlaced() {
    if (!inBrowser() || !guide) return;
    const engine::Node* found = findBrowser();
    if (!found || !found->activeInHierarchy()) return;
    const float clearance = kGuideClearance / engine::kCanvasUnitsPerWorldUnit;
    float lift = 0;
    for (const engine::Image* part : guide->getAllInChildren<engine::Image>()) {
        const engine::Rect figure = areaOf(part->node());
        for (const engine::Button* button : found->getAllInChildren<engine::Button>()) {
            const engine::Rect area = areaOf(button->node());
            const bool below = figure.min.y < area.max.y + clearance && figure.max.y > area.min.y;
            if (below && figure.max.x > area.min.x && figure.min.x < area.max.x) {
                lift = std::max(lift, area.max.y + clearance - figure.min.y);
            }
        }
    }
    if (lift > 0) tutorialBubble->setWorldPosition(tutorialBubble->worldPosition() + Vec2(0, lift));
}

}  // namespace quillo
