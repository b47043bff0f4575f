/*
 * Copies the stored music setting to the audio source on every update, so a change made through
 * `SetMuted` needs no notification.
 */
#include "core/audio/audio_bgm.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "platform/preferences.h"

namespace quillo {

namespace {
constexpr const char* kMusicOnKey = "AudioBGM";
}

bool AudioBGM::muted() {
    // The stored number means "on", the reverse of muted. With nothing stored the default 1 gives
    // false, so music plays.
    return platform::prefs().getInt(kMusicOnKey, 1) != 1;
}

void AudioBGM::SetMuted(bool value) {
    platform::prefs().setInt(kMusicOnKey, value ? 0 : 1);
}

void AudioBGM::onCreate() {
    audioSource = node().get<engine::AudioSource>();
    onUpdate();
}

void AudioBGM::onUpdate() {
    if (audioSource) audioSource->setMuted(muted());
}

}  // namespace quillo
