#include "app/registration.h"

#include "core/components.h"
#include "engine/base/run.h"

namespace quillo {

void registerGame() {
    auto& components = engine::perRun<engine::ComponentRegistry>();
    registerCoreComponents(components);
}

}  // namespace quillo
