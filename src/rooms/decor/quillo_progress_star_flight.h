#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace quillo {

namespace engine {
class ParticleSystem;
}

/// Flies a star with a trail from the progress ring to the room's star item. Touches are blocked meanwhile.
///
/// The template's `guideLine` lists the control points of a chain of cubic Bézier curves, in the node's own units. A
/// flight replaces the first and the last by its own ends.
class QuilloProgressStarFlight final : public engine::Component {
public:
    static constexpr float TOTAL_DURATION = 1.2f;

    void describe(engine::Fields& fields) override;

    void Play(Vec2 endPosition, const engine::Callback& onStart, engine::Callback onComplete);
    bool IsPlaying() const { return flying; }

    /// Twenty points on each whole curve, leaving out the very first point.
    static std::vector<Vec2> SamplePath(std::span<const Vec2> controlPoints);

private:
    void onCreate() override;

    engine::Handle<engine::Node> originPoint;
    engine::Handle<engine::Node> star;
    engine::Handle<engine::ParticleSystem> starsTrailFX;
    std::vector<Vec2> guideLine;
    bool flying = false;
};

}  // namespace quillo
