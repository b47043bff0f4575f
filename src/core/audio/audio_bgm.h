#pragma once

#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class AudioSource;
}

/// Keeps the music source on its node muted while the player has music off. The music keeps its place meanwhile.
class AudioBGM final : public engine::Component {
public:
    static bool muted();
    static void SetMuted(bool value);

private:
    void onCreate() override;
    void onUpdate() override;

    engine::Handle<engine::AudioSource> audioSource;
};

}  // namespace quillo
