/*
 * Binds a command's routines to the context view found at injection, and starts them only while
 * that view is the current room root.
 */
#include "rooms/level_entry/room_coroutine_abstract.h"

#include "engine/inject/container.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void RoomCoroutineAbstract::inject(engine::Injector& injector) {
    engine::ContextView* contextView = nullptr;
    injector.optional(contextView);
    root = contextView;
}

engine::RoutineHandle RoomCoroutineAbstract::StartCoroutine(engine::Routine routine) {
    // The null test comes first: an empty root would equal an empty instance and then be
    // dereferenced.
    if (!root || root.get() != QuilloRoomRoot::instance.get()) return {};
    return engine::startRoutine(*root, std::move(routine));
}

void RoomCoroutineAbstract::StopCoroutine(engine::RoutineHandle routine) {
    if (routine && root) routine.stop();
}

}  // namespace quillo
