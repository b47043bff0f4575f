/*
 * Fades one image in and out for its users, counted in references. The step from 0 to 1 starts the
 * fade in and the step back to 0 the fade out, both through fadeTo; calls in between change the
 * count alone. Each FadeOut has to match an earlier FadeIn.
 */
#include "core/popups/quillo_shroud_view.h"

#include "engine/base/run.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace quillo {

void QuilloShroudView::onCreate() {
    if (!instance) instance = this;
    image = node().get<engine::Image>();
    if (!image) image = &node().add<engine::Image>();
    image->catchesTouches = true;
    // Read before the alpha is cleared, as FadeIn falls back on it.
    initialOpacity = image->alpha();
    image->setAlpha(0);
    SetVisible(false);
}

void QuilloShroudView::FadeIn(engine::Callback onComplete, std::optional<float> opacity) {
    if (instance && instance->references++ == 0) {
        instance->SetVisible(true);
        engine::startRoutine(*instance,
                             instance->fadeTo(opacity.value_or(instance->initialOpacity), std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

void QuilloShroudView::FadeOut(engine::Callback onComplete) {
    // The count never drops below 0, so a surplus release starts no fade.
    if (instance && instance->references > 0 && --instance->references == 0) {
        engine::startRoutine(*instance, instance->fadeTo(0, std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

void QuilloShroudView::SetVisible(bool value) {
    image->setEnabled(value);
}

bool QuilloShroudView::GetVisible() const {
    return image->enabled();
}

// A fade that is overtaken leaves the image to the newer one, but still calls back on time.
engine::Routine QuilloShroudView::fadeTo(float opacity, engine::Callback onComplete) {
    const int fade = ++latestFade;
    const float from = image->alpha();
    for (float elapsed = 0; elapsed < FADE_DURATION; elapsed += engine::deltaTime()) {
        if (fade == latestFade) image->setAlpha(engine::lerp(from, opacity, elapsed / FADE_DURATION));
        co_await engine::nextFrame();
    }
    if (fade == latestFade) {
        image->setAlpha(opacity);
        // Goes by the current count: after a fade out it is 0, and the disabled image stops
        // covering the scene.
        SetVisible(references > 0);
    }
    if (onComplete) onComplete();
}

}  // namespace quillo
