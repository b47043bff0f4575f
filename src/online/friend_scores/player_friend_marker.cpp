/*
 * Bobs the marker on a sine wave around a stored origin, which each update reads afresh. Placing
 * the marker, directly or through a level icon, replaces the origin and restarts the wave at zero,
 * so the motion begins at the resting place without a jump.
 */
#include "online/friend_scores/player_friend_marker.h"

#include <cmath>

#include "engine/base/run.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo {
namespace {

// The swing to either side of the origin, so the full travel is 0.08.
constexpr float kBobHeight = 0.04f;
constexpr float kScaleOfIcon = 0.5f;
constexpr Vec2 kParkingPlace{0, 1000};

}  // namespace

void PlayerFriendMarker::describe(engine::Fields& fields) {
    fields.field("offset", offset);
    fields.required("srProfilePicture", srProfilePicture);
}

void PlayerFriendMarker::onCreate() {
    SetOriginalPosition(node().localPosition());
}

void PlayerFriendMarker::onUpdate() {
    const auto bob = static_cast<float>(std::sin(engine::time() - startedTime));
    node().setWorldPosition(originPos + Vec2(0, bob * kBobHeight));
}

void PlayerFriendMarker::SetOriginalPosition(Vec2 position) {
    originPos = position;
    startedTime = engine::time();
    node().setWorldPosition(position);
}

void PlayerFriendMarker::Layout(const engine::Node& levelIcon) {
    node().setLocalScale(levelIcon.localScale() * kScaleOfIcon);
    SetOriginalPosition(levelIcon.worldPosition() + offset);
}

void PlayerFriendMarker::SetActive(bool value, engine::Node* parent) {
    node().setParent(parent);
    // The origin is not touched, so the next update puts the marker back there.
    if (!value) node().setWorldPosition(kParkingPlace);
    node().setActive(value);
}

void PlayerFriendMarker::SetProfilePicture(const engine::SpriteRef& sprite) {
    if (sprite) srProfilePicture->setSprite(sprite);
}

}  // namespace quillo
