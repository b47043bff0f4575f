/*
 * Binds the player and services only if this context is first.
 */
#include "app/splash_context.h"

#include "app/quillo_context.h"

namespace quillo {

void SplashContext::mapBindings() {
    if (isFirst()) bindPlayerAndServices(container);
}

}  // namespace quillo
