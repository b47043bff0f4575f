#include "app/registration.h"

#include "board_view/components.h"
#include "core/components.h"
#include "engine/base/run.h"

namespace quillo {

void registerGame() {
    auto& components = engine::perRun<engine::ComponentRegistry>();
    registerCoreComponents(components);
    registerBoardViewComponents(components);
}

}  // namespace quillo
