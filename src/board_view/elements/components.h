#pragma once

#include "engine/resources/registry.h"

namespace quillo {

/// The views of the blockers and special elements.
void registerSpecialElementComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
