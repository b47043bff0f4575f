/*
 * Plays the banner as a single routine: an entry animation, in one mode a pause and an exit
 * animation, then hiding and the callback. `runningAnimation` holds that routine, so both `Show`
 * and `Hide` can cut it short, and a routine cut short never reaches its callback.
 */
#include "match/hud/well_done_container.h"

#include "core/util/vosk_util.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/node_animation.h"

namespace quillo {
namespace {

engine::Wait untilFinished(const engine::Handle<engine::NodeAnimation>& animation) {
    // An empty handle counts as finished, so the wait cannot hang on an animation that is gone.
    // The lambda keeps its own copy of the handle.
    return engine::until([animation] { return !animation || !animation->isPlaying(); });
}

}  // namespace

void WellDoneContainer::describe(engine::Fields& fields) {
    fields.choice("animationType", animationType,
                  {{"InAndOout", AnimationType::InAndOout},
                   {"SingleAnimation", AnimationType::SingleAnimation},
                   {"Director", AnimationType::Director}});
    // Leaves early, so a template in this mode need not supply the animator fields that are
    // required below.
    if (animationType == AnimationType::Director) return fields.required("director", director);
    fields.required("animator", animator);
    fields.required("inStateName", inStateName);
    fields.field("outStateName", outStateName);
    fields.field("centerDuration", centerDuration);
}

void WellDoneContainer::Show(InitArguments initArguments) {
    runningAnimation.stop();
    node().setActive(true);
    runningAnimation = engine::startRoutine(*this, animate(std::move(initArguments)));
}

void WellDoneContainer::Hide() {
    node().setActive(false);
    runningAnimation.stop();
}

engine::Routine WellDoneContainer::animate(InitArguments initArguments) {
    if (animationType == AnimationType::Director) {
        director->play();
        co_await untilFinished(director);
    } else {
        animator->play(inStateName);
        co_await untilFinished(animator);
    }
    if (animationType == AnimationType::InAndOout) {
        co_await engine::seconds(centerDuration);
        animator->play(outStateName);
        co_await untilFinished(animator);
    }
    // Hiding comes before the callback, so a callback that calls `Show` again does not have its
    // new banner hidden.
    Hide();
    VoskUtil::Call(initArguments.onComplete);
}

}  // namespace quillo
