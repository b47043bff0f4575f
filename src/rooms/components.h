/*
 * Declares the call that enters the rooms components into a registry.
 */
#pragma once

#include "engine/resources/registry.h"

namespace quillo {

void registerRoomsComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
