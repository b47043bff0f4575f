#pragma once

#include "engine/base/object.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class Injector;
}

class Grid;
class MatchViewInterface;
class Player;

/// The base of the match scene's commands: it holds what they all need, and runs their routines on the scene's root.
class MatchGameCommand : public engine::Object {
public:
    /// An override calls its base first.
    virtual void inject(engine::Injector& in);

protected:
    /// The routine ends with the scene. Once that is gone, nothing starts and the handle is empty.
    engine::RoutineHandle startRoutine(engine::Routine routine);

    MatchViewInterface* viewInterface = nullptr;
    Grid* grid = nullptr;
    Player* player = nullptr;

private:
    engine::Handle<engine::Object> root;
};

}  // namespace quillo
