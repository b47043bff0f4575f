/*
 * Registers StandInCard under the name by which the registry knows it.
 */
#include "platform/components.h"

#include "platform/stand_in_card.h"

namespace quillo::platform {

void registerPlatformComponents(engine::ComponentRegistry& registry) {
    registry.add<StandInCard>("StandInCard");
}

}  // namespace quillo::platform
