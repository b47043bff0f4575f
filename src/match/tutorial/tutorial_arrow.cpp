/*
 * Swings the node on a sine around originalPos in world space, and reports the rectangle the whole
 * swing can cover, so that other things can be laid out clear of it.
 */
#include "match/tutorial/tutorial_arrow.h"

#include <cmath>

#include "engine/base/run.h"
#include "engine/scene/node.h"

namespace quillo {
namespace {

constexpr Vec2 kSwing{0, 0.4f};
constexpr double kRadiansPerSecond = 2;

}  // namespace

void TutorialArrow::SetOriginalPos(Vec2 pos) {
    originalPos = pos;
    // Moves the node now instead of leaving it at the old place until the next update.
    onUpdate();
}

engine::Rect TutorialArrow::reach() const {
    const engine::Rect own = node().rect();
    const Vec2 scale = node().worldScale();
    return {originalPos + own.min * scale - kSwing, originalPos + own.max * scale + kSwing};
}

void TutorialArrow::onUpdate() {
    node().setWorldPosition(originalPos + kSwing * static_cast<float>(std::sin(kRadiansPerSecond * engine::time())));
}

}  // namespace quillo
