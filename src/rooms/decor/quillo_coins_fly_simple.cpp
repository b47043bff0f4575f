/*
 * Moves its own node in a straight tween to a destination, with an icon and two particle trails
 * switched on for the way. PlayAnimation raises the shroud at once, places the node, starts the
 * effects and then the tween. Completion undoes these steps and hands the caller's callback to the
 * shroud's fade-out.
 */
#include "rooms/decor/quillo_coins_fly_simple.h"

#include "core/popups/quillo_shroud_view.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"

namespace quillo {

void QuilloCoinsFlySimple::describe(engine::Fields& fields) {
    // All four are required, because the code below uses them without a null check.
    fields.required("originStartPosition", originStartPosition);
    fields.required("coinIconFX", coinIconFX);
    fields.required("starsTrailFX", starsTrailFX);
    fields.required("coinsTrailFX", coinsTrailFX);
}

void QuilloCoinsFlySimple::onCreate() {
    coinIconFX->setActive(false);
}

void QuilloCoinsFlySimple::PlayAnimation(Vec2 destination, engine::Callback onComplete) {
    const Vec2 start = originStartPosition->worldPosition();
    QuilloShroudView::FadeIn({}, 0.0f);
    node().setWorldPosition(start);
    coinIconFX->setActive(true);
    starsTrailFX->restart();
    coinsTrailFX->restart();
    tween::move(node(), destination, TOTAL_DURATION)
        .onComplete([this, onComplete = std::move(onComplete)] {
            starsTrailFX->stop();
            coinsTrailFX->stop();
            coinIconFX->setActive(false);
            // The node itself is what flew, so a killed tween puts it back at the start point read
            // when this flight began.
            QuilloShroudView::FadeOut(onComplete);
        })
        .onKill([this, start] { node().setWorldPosition(start); });
}

}  // namespace quillo
