#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Skeleton;
}

/// Plays `animationName` again and again on track 1 of its node's skeleton, in place of everything else. The pause
/// between plays is drawn once, from `intervalMin` up to `intervalMax` seconds.
class SkeletonPlayerWithInterval : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

protected:
    static constexpr int kTrack = 1;

    virtual void makeWay() const;

    engine::Handle<engine::Skeleton> skeleton;
    engine::RoutineHandle cycle;

private:
    void onStart() override;
    engine::Routine playForever(float interval);

    std::string animationName = "animation";
    int intervalMin = 5;
    int intervalMax = 10;
};

/// The same, but it leaves the other tracks alone and can be stopped.
class SkeletonUiPlayerWithInterval final : public SkeletonPlayerWithInterval {
public:
    void describe(engine::Fields& fields) override;
    void StopAnimation();

private:
    void makeWay() const override;
};

}  // namespace quillo
