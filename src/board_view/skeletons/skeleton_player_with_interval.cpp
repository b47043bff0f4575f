/*
 * Repeats an animation with a pause before each play. `onStart` picks the pause and starts the
 * routine, which calls the virtual `makeWay` before each play; the subclass overrides that to
 * clear less, and can end the routine.
 */
#include "board_view/skeletons/skeleton_player_with_interval.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {

void SkeletonPlayerWithInterval::describe(engine::Fields& fields) {
    fields.field("animationName", animationName);
    fields.field("intervalMin", intervalMin);
    fields.field("intervalMax", intervalMax);
}

void SkeletonPlayerWithInterval::onStart() {
    constexpr int kStepsPerSecond = 100;
    skeleton = node().get<engine::Skeleton>();
    if (!skeleton) return engine::log::error("{} has no skeleton to play", node().path());
    // The draw is made in hundredths of a second: limits of 5 and 10 give 500 to 1000 steps, and
    // 637 steps become 6.37 seconds.
    const int steps = engine::presentationRandom().range(intervalMin * kStepsPerSecond, intervalMax * kStepsPerSecond);
    cycle = engine::startRoutine(*this, playForever(static_cast<float>(steps) / kStepsPerSecond));
}

engine::Routine SkeletonPlayerWithInterval::playForever(float interval) {
    while (true) {
        co_await engine::seconds(interval);
        makeWay();
        co_await skeleton->play(animationName, false, kTrack)->completion();
        // Gives up a frame in every round, so the loop can't spin even if the pause is zero and
        // the play ends at once.
        co_await engine::nextFrame();
    }
}

void SkeletonPlayerWithInterval::makeWay() const {
    skeleton->clearTracks();
}

void SkeletonUiPlayerWithInterval::describe(engine::Fields& fields) {
    SkeletonPlayerWithInterval::describe(fields);
    fields.handler("StopAnimation", this, &SkeletonUiPlayerWithInterval::StopAnimation);
}

void SkeletonUiPlayerWithInterval::StopAnimation() {
    // The routine stops first; otherwise it would start the animation again after the track is
    // cleared.
    cycle.stop();
    makeWay();
}

void SkeletonUiPlayerWithInterval::makeWay() const {
    // `StopAnimation` can arrive before `onStart` has found a skeleton, hence the check.
    if (skeleton) skeleton->clearTrack(kTrack);
}

}  // namespace quillo
