#pragma once

#include "engine/resources/registry.h"

namespace quillo {

namespace engine {
class Container;
}

/// Binds the purchase and congratulation commands. The caller binds the player, the popups and the shared services.
void bindShops(engine::Container& container);

/// The shops, the meters and the timed rewards.
void registerShopComponents(engine::ComponentRegistry& registry);

}  // namespace quillo
