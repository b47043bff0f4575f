/*
 * Declares the call that registers the match components by name.
 */
#pragma once

#include "engine/resources/registry.h"

namespace quillo {

void registerMatchComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
