#pragma once

#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class ContextView;
class Injector;
}  // namespace engine

/// A command that runs its routines on the room scene's root. In any other scene they never start.
class RoomCoroutineAbstract : public engine::Object {
public:
    /// An override calls this too.
    virtual void inject(engine::Injector& injector);

    /// An empty handle if the routine was not started.
    engine::RoutineHandle StartCoroutine(engine::Routine routine);
    /// Does nothing for an empty handle, or outside the room scene.
    void StopCoroutine(engine::RoutineHandle routine);

protected:
    RoomCoroutineAbstract() = default;

private:
    engine::Handle<engine::ContextView> root;
};

}  // namespace quillo
