#pragma once

#include "engine/resources/template.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Skeleton;
}

/// A one-shot effect: its node goes when the first animation of `skeleton` has had time to play once. The templates
/// `particle` and `afterParticle`, if given, are spawned beside it at the start and at the end.
class SkeletonDestroyer final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

private:
    void onStart() override;
    void spawn(const engine::TemplateRef& effect) const;

    engine::Handle<engine::Skeleton> skeleton;
    engine::TemplateRef particle;
    engine::TemplateRef afterParticle;
};

}  // namespace quillo
