#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quillo::engine {

/// Plays one clip. It keeps time by the frames, so it answers the same with and without a device. When it is disabled
/// or destroyed, music and loops stop, and effects ring out.
///
/// Template fields: `clip`, `loop`, `playOnCreate` (plays whenever it is enabled), `volume`, `mute`. Handler: `Play`.
class AudioSource final : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnCreate = false;

    /// From the start, in place of what it is playing.
    void play();
    /// Over whatever else sounds; it cannot be stopped, and does not count as playing.
    void playOneShot();
    void stop();
    bool isPlaying() const;
    /// Seconds since `play`; 0 unless it is playing.
    float playedFor() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    /// A muted source plays on unheard.
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }
    float heardVolume() const { return muted_ ? 0 : volume_; }

    float volume_ = 1;
    bool muted_ = false;
    int voice_ = 0;
    double startedAt_ = 0;
};

}  // namespace quillo::engine
