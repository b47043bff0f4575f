/*
 * Lends out bursts and takes each back when it ends, with one pool kept per template path.
 */
#include "board_view/effects/element_destroy_view_pool_store.h"

#include "board_view/effects/pooled_effect.h"

namespace quillo {

ElementDestroyViewPool::ElementDestroyViewPool(engine::TemplateRef prototype, engine::Node& parent, int capacity) {
    fillWithEffects(bursts, std::move(prototype), parent, capacity);
}

float ElementDestroyViewPool::Play(Vec2 position, Color tint, engine::Callback whenOver) {
    ElementDestroyView* burst = bursts.take();
    // Without a burst to play, whenOver is dropped and never called.
    if (!burst) return 0;
    burst->node().setWorldPosition(position);
    burst->node().setActive(true);
    burst->Play(tint);
    // Replaces the callback of the previous use. The burst goes back before whenOver runs, so that
    // callback can already take it again.
    burst->onComplete = engine::guarded(*this, [this, burst, whenOver = std::move(whenOver)] {
        burst->node().setActive(false);
        bursts.giveBack(burst);
        if (whenOver) whenOver();
    });
    return DESTRUCTION_DELAY;
}

ElementDestroyViewPool* ElementDestroyViewPoolStore::GetPool(const engine::TemplateRef& prototype, engine::Node& parent,
                                                             int capacity) {
    // A known path yields the existing pool and ignores the other arguments. Map entries do not
    // move, so the pointer outlasts later insertions.
    return prototype ? &poolMap.try_emplace(prototype->path, prototype, parent, capacity).first->second : nullptr;
}

}  // namespace quillo
