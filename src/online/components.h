/*
 * Declares the function that registers the online components.
 */
#pragma once

#include "engine/resources/registry.h"

namespace quillo {

void registerOnlineComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
