#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
}

/// Dims the scene behind popups and catches its touches. Its users share it; it fades out when the last one lets go.
class QuilloShroudView final : public engine::Component {
public:
    static constexpr float FADE_DURATION = 0.25f;

    /// The scene's shroud, if it has one.
    static inline engine::Handle<QuilloShroudView> instance;

    /// Takes a share. The first fades the shroud in, to `opacity` or else the authored one; any other calls back at
    /// once. Guard a callback whose owner may go first.
    static void FadeIn(engine::Callback onComplete = {}, std::optional<float> opacity = {});

    /// Releases a share, if one is held. The last fades the shroud out; any other calls back at once.
    static void FadeOut(engine::Callback onComplete = {});

    void SetVisible(bool value);
    bool GetVisible() const;

private:
    void onCreate() override;
    engine::Routine fadeTo(float opacity, engine::Callback onComplete);

    engine::Handle<engine::Image> image;
    float initialOpacity = 1;
    int references = 0;
    int latestFade = 0;
};

}  // namespace quillo
