#pragma once

#include "core/audio/sfx.h"

namespace quillo {

namespace engine {
class AudioSource;
}

/// Keeps the effect source on its node muted while the player has effects off. Template field: `type`; the one of type
/// BUTTON_CLICKED is the scene's shared click.
class AudioSFX final : public engine::Component {
public:
    /// Whoever plays an effect source of their own asks this first.
    static bool muted();
    static void SetMuted(bool value);

    /// The scene's shared click for BUTTON_CLICKED; none for any other type.
    static AudioSFX* Find(SFX::Type type);

    void describe(engine::Fields& fields) override;

    /// Plays the clip over whatever it is playing already.
    void PlaySound();

private:
    void onCreate() override;
    void onUpdate() override;

    engine::Handle<engine::AudioSource> audioSource;
    SFX::Type type = SFX::Type::REWARD;
};

}  // namespace quillo
