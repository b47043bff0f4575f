#pragma once

#include "engine/resources/fields.h"
#include "engine/scene/component.h"

namespace quillo {

/// Bends the straight track of a progress bar's star round a ring. Its node is the star's child, and lies as far
/// clockwise from the top of the ring, which is centred on the track's start, as the star is along the track.
/// Template field: `radius`.
class RingMarker final : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields.required("radius", radius); }

private:
    void onLateUpdate() override {
        constexpr float kDegreesPerTrackUnit = 3.6f;
        const Vec2 onTrack = node().parent()->localPosition();
        const Vec2 onRing = engine::rotated({0, radius}, -onTrack.x * kDegreesPerTrackUnit);
        if (node().localPosition() != onRing - onTrack) node().setLocalPosition(onRing - onTrack);
    }

    float radius = 0;
};

}  // namespace quillo
