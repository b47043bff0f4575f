/*
 * Plays a clip through the run's mixer, remembering the voice number and the start time. Whether
 * it still plays is worked out from the clock and the clip's length, so the mixer is not asked.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/resources/fields.h"

namespace quillo::engine {

void AudioSource::describe(Fields& fields) {
    if (const auto path = fields.take("clip")) {
        clip = AudioClip::find(path->as<std::string>());
        if (!clip) path->fail("unknown sound \"" + path->as<std::string>() + "\"");
    }
    fields.field("loop", loop);
    fields.field("playOnCreate", playOnCreate);
    fields.field("volume", volume_);
    fields.field("mute", muted_);
    fields.handler("Play", this, &AudioSource::play);
}

void AudioSource::onEnable() {
    if (playOnCreate) play();
}

void AudioSource::onDisable() {
    if (loop || (clip && clip->isMusic)) stop();
}

void AudioSource::play() {
    stop();
    if (!clip) return;
    voice_ = mixer().start(*clip, heardVolume(), loop);
    startedAt_ = time();
}

void AudioSource::playOneShot() {
    // play() starts a voice even at volume 0, since it may be turned up later; a one-shot cannot
    // be, so a silent one is skipped.
    if (clip && heardVolume() > 0) mixer().start(*clip, heardVolume(), false);
}

void AudioSource::stop() {
    // Zeroing the voice makes isPlaying() false at once and lets a second stop do nothing.
    if (voice_ != 0) mixer().stop(std::exchange(voice_, 0));
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && clip && (loop || time() - startedAt_ < clip->duration);
}

float AudioSource::playedFor() const {
    return isPlaying() ? static_cast<float>(time() - startedAt_) : 0;
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    mixer().setVolume(voice_, heardVolume());
}

void AudioSource::setMuted(bool muted) {
    if (std::exchange(muted_, muted) != muted) mixer().setVolume(voice_, heardVolume());
}

}  // namespace quillo::engine
