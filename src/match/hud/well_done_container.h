#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class NodeAnimation;
}

/// A praise banner that plays its animation, hides and calls back.
///
/// Template fields: `animationType`; `animator` with `inStateName`, `outStateName` and `centerDuration`; or `director`,
/// which plays its own one animation.
class WellDoneContainer final : public engine::Component {
public:
    enum class AnimationType { InAndOout, SingleAnimation, Director };
    struct InitArguments {
        engine::Callback onComplete;
    };

    void describe(engine::Fields& fields) override;

    /// Replaces a showing that is under way, whose callback is then not made.
    void Show(InitArguments initArguments);
    void Hide();

private:
    engine::Routine animate(InitArguments initArguments);

    AnimationType animationType = AnimationType::SingleAnimation;
    engine::Handle<engine::NodeAnimation> animator;
    engine::Handle<engine::NodeAnimation> director;
    std::string inStateName;
    std::string outStateName;
    float centerDuration = 0;
    engine::RoutineHandle runningAnimation;
};

}  // namespace quillo
