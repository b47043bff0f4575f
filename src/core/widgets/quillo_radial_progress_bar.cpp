/*
 * Shows progress as an eased ring fill, with a picture and a star that can be moved or hidden.
 */
#include "core/widgets/quillo_radial_progress_bar.h"

#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace quillo {

void QuilloRadialProgressBar::describe(engine::Fields& fields) {
    fields.required("circle", circle);
    fields.field("profile", profile);
    fields.field("star", star);
}

void QuilloRadialProgressBar::SetProfile(const engine::SpriteRef& value) {
    VoskUtil::SetSprite(profile, value);
}

void QuilloRadialProgressBar::SetProgress(float value) {
    constexpr float kFillDuration = 0.5f;
    // Without this, a fill still running from an earlier call would pull against the new one.
    tween::kill(*circle);
    tween::fill(*circle, value, kFillDuration);
}

void QuilloRadialProgressBar::SetStarPosition(float value) {
    constexpr float kTrackLength = 100;
    engine::log::debug("SetStarPosition{}", value);
    if (!star) return;
    // Hidden by scale, not by deactivation; 0.4 shows it at x = 40 with its y kept.
    star->setLocalScale(value > 0 ? 1.0f : 0.0f);
    if (value > 0) star->setLocalPosition({kTrackLength * value, star->localPosition().y});
}

}  // namespace quillo
