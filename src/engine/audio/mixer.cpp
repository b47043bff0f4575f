#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 2048;
constexpr int kChannels = 32;
/// Leaves room for several sounds at once.
constexpr float kMasterVolume = 0.75f;
/// Copies of one sound that start closer together than this are heard as one, and would only add up and distort.
constexpr double kLeastRepeatSeconds = 0.05;

int level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kMasterVolume * MIX_MAX_VOLUME));
}

SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

/// The open device, with what it has decoded and which voice is on which channel.
class Mixer::Device {
public:
    Device() { Mix_AllocateChannels(kChannels); }
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_FreeMusic(music_);
        for (const auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void startMusic(Voice voice, const AudioClip& clip, float volume, bool loop) {
        Mix_FreeMusic(music_);
        musicBytes_ = resources().read(clip.file()).value_or("");
        music_ = Mix_LoadMUS_RW(streamOver(musicBytes_), SDL_TRUE);
        musicVoice_ = voice;
        Mix_VolumeMusic(level(volume));
        if (!music_ || Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log::error("{}: {}", clip.file(), Mix_GetError());
    }

    void startEffect(Voice voice, const AudioClip& clip, float volume, bool loop) {
        Mix_Chunk* chunk = decoded(clip);
        if (!chunk || (!loop && hasJustStarted(chunk))) return;
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = Mix_GroupOldest(-1);
        if (channel < 0) return;
        voices_[channel] = voice;
        startTimes_[channel] = time();
        Mix_Volume(channel, level(volume));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }

    void setVolume(Voice voice, float volume) {
        if (voice == musicVoice_) Mix_VolumeMusic(level(volume));
        if (const auto channel = channelOf(voice)) Mix_Volume(*channel, level(volume));
    }

    void stop(Voice voice) {
        if (voice == musicVoice_) Mix_HaltMusic();
        if (const auto channel = channelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    Mix_Chunk* decoded(const AudioClip& clip) {
        const auto [entry, isNew] = chunks_.try_emplace(clip.path, nullptr);
        if (isNew) {
            const std::string bytes = resources().read(clip.file()).value_or("");
            entry->second = Mix_LoadWAV_RW(streamOver(bytes), SDL_TRUE);
            if (!entry->second) log::error("{}: {}", clip.file(), Mix_GetError());
        }
        return entry->second;
    }

    bool hasJustStarted(const Mix_Chunk* chunk) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            const bool isRecent = time() - startTimes_[channel] < kLeastRepeatSeconds;
            if (isRecent && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    std::optional<int> channelOf(Voice voice) const {
        const auto found = std::ranges::find(voices_, voice);
        return found == voices_.end() ? std::nullopt : std::optional(static_cast<int>(found - voices_.begin()));
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::array<Voice, kChannels> voices_{};
    std::array<double, kChannels> startTimes_{};
    std::string musicBytes_;  // read while the music plays
    Mix_Music* music_ = nullptr;
    Voice musicVoice_ = 0;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

bool Mixer::openDevice() {
    if (device_) return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        device_ = std::make_unique<Device>();
        return true;
    }
    log::info("No sound device ({}); playing in silence", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

Mixer::Voice Mixer::start(const AudioClip& clip, float volume, bool loop) {
    const Voice voice = ++lastVoice_;
    if (device_ && clip.isMusic) device_->startMusic(voice, clip, volume, loop);
    if (device_ && !clip.isMusic) device_->startEffect(voice, clip, volume, loop);
    if (volume > 0) sounded(clip);
    return voice;
}

void Mixer::setVolume(Voice voice, float volume) {
    if (device_ && voice != 0) device_->setVolume(voice, volume);
}

void Mixer::stop(Voice voice) {
    if (device_ && voice != 0) device_->stop(voice);
}

}  // namespace quillo::engine
