/*
 * Declares the one call that registers the board view's components.
 */
#pragma once

#include "engine/resources/registry.h"

namespace quillo {

void registerBoardViewComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
