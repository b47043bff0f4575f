/*
 * Declares the one call that registers the core component types.
 */
#pragma once

#include "engine/resources/registry.h"

namespace quillo {

void registerCoreComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
