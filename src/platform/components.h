#pragma once

#include "engine/resources/registry.h"

namespace quillo::platform {

/// Every Platform does this for itself.
void registerPlatformComponents(engine::ComponentRegistry& registry);

}  // namespace quillo::platform
