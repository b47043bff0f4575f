/*
 * Holds small components that share no state with one another, and a test for tall, notched
 * screens.
 */
#include "core/widgets/small_widgets.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/render/draw_list.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "engine/scene/collider.h"

namespace quillo {

void RotatingImage::describe(engine::Fields& fields) {
    fields.field("rotatingSpeed", rotatingSpeed);
}

void RotatingImage::onUpdate() {
    constexpr float kFullTurn = 360;
    // The remainder keeps the angle within one turn, so a long run does not cost precision: 359 +
    // 2 becomes 1.
    node().setLocalRotation(std::fmod(node().localRotation() + rotatingSpeed * engine::deltaTime(), kFullTurn));
}

void MeshData::onLateUpdate() {
    if (outline == node().rect()) return;
    outline = node().rect();
    // Goes round the box from min, so neighbours in the list share a side.
    MeshPos = {outline.at({0, 0}), outline.at({0, 1}), outline.at({1, 1}), outline.at({1, 0})};
    Pos = MeshPos;
    for (Vec2& point : Pos) point += node().worldPosition();
    if (auto* collider = node().get<engine::Collider>()) collider->points = MeshPos;
}

void Chart::draw(engine::DrawList& list) const {
    list.fill(node().worldTransform(), node().rect(), color());
}

bool iPhoneXTopUIAdjustment::iPhoneX() {
    constexpr float kWidestNotchedAspect = 0.5f;
    const Vec2 screen = engine::camera().screenSize;
    const float aspect = screen.x / screen.y;
    engine::log::debug("分辨率————{0} * {1}  宽高比:{2}", screen.x, screen.y, aspect);
    // 1080 by 2340 gives 0.46 and passes; 1080 by 1920 gives 0.56 and does not.
    return aspect < kWidestNotchedAspect;
}

}  // namespace quillo
