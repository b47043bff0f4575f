/*
 * Lends blasts out and takes each one back through its own `onComplete`.
 */
#include "board_view/effects/stripe_effect_pool.h"

#include "board_view/effects/pooled_effect.h"
#include "board_view/effects/stripe_effect.h"

namespace quillo {

void StripeEffectPool::Create(engine::TemplateRef prototype, engine::Node& parent, int capacity) {
    fillWithEffects(blasts, std::move(prototype), parent, capacity);
}

StripeEffect* StripeEffectPool::GetInstance() {
    StripeEffect* blast = blasts.take();
    // Set anew for each loan. A borrower who replaces `onComplete` keeps the blast from coming
    // back.
    if (blast) blast->onComplete = engine::guarded(*this, [this, blast] { blasts.giveBack(blast); });
    return blast;
}

}  // namespace quillo
