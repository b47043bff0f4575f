#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo {

/// Bobs up and down around a world point.
class TutorialArrow final : public engine::Component {
public:
    void SetOriginalPos(Vec2 pos);
    /// All that it passes over, in world units.
    engine::Rect reach() const;

private:
    void onUpdate() override;

    Vec2 originalPos{0};
};

}  // namespace quillo
