#pragma once

#include <map>

#include "core/audio/sfx.h"

namespace quillo {

namespace engine {
class AudioSource;
}

/// Plays the scene's shared effects, whose sources are on its node's children.
class AudioManager final : public engine::Component {
public:
    /// Starts the effect, or restarts it. Nothing happens while effects are off or if the scene has no such effect.
    static void Play(SFX::Type type);

private:
    void onCreate() override;

    static inline engine::Handle<AudioManager> instance;
    std::map<SFX::Type, engine::Handle<engine::AudioSource>> sfxMap;
};

}  // namespace quillo
