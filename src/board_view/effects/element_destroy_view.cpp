/*
 * Starts a sound and a particle burst, then polls on update until the particles are gone and calls
 * back.
 */
#include "board_view/effects/element_destroy_view.h"

#include "board_view/grid_view.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

namespace quillo {

void ElementDestroyView::onCreate() {
    ps = node().get<engine::ParticleSystem>();
    if (ps) ownColor = ps->color();
}

void ElementDestroyView::Play(Color tint) {
    playingIsStarted = true;
    GridView::PlaySFX(node().get<engine::AudioSource>());
    if (!ps) return;
    // Starts from the colour read at creation, so tints do not build up over replays.
    ps->setColor(ownColor * tint);
    ps->play();
}

void ElementDestroyView::onUpdate() {
    // Without a particle system the burst is over at the next update.
    if (!playingIsStarted || (ps && ps->isAlive())) return;
    // Reset before the callback, which may then start a new burst.
    playingIsStarted = false;
    if (onComplete) onComplete();
}

}  // namespace quillo
