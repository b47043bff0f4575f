#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Skeleton;
}

/// Loops `animationName` on `skeleton`, from a random point, when the player taps the collider on this node.
class SkeletonClicker final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Does nothing if the skeleton has no such animation.
    void OnClick();

private:
    void onUpdate() override;

    engine::Handle<engine::Skeleton> skeleton;
    std::string animationName;
};

}  // namespace quillo
