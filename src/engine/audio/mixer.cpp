/*
 * Plays clips through SDL_mixer and hands out a voice number for each start. Music has one stream
 * that is read as it plays; effects are decoded whole, cached by path, and put on one of 32
 * channels. A voice is found again through the music's number or the table of channels, so an
 * effect that was dropped or displaced is simply not found. Without an open device, voices are
 * still numbered and the event is still raised.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// One buffer lasts 2048 / 44100 seconds, about 46 ms: a larger one delays sounds, a smaller one
// risks gaps.
constexpr int kBufferSamples = 2048;
constexpr int kChannels = 32;
/// Leaves room for several sounds at once.
constexpr float kMasterVolume = 0.75f;
/// Copies of one sound that start closer together than this are heard as one, and would only add up and distort.
constexpr double kLeastRepeatSeconds = 0.05;
/// Decoded sounds kept for the next time, beyond those that play: the game's all would take 12 MiB, and decoding one
/// again is a copy.
constexpr std::size_t kMostDecodedBytes = 2 << 20;

int level(float volume) {
    // Volume 1 gives 96 of SDL_mixer's 128 steps, and 0.5 gives 48.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kMasterVolume * MIX_MAX_VOLUME));
}

// The stream points into the string without a copy, so the string must outlive it.
SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

/// The open device, with what it has decoded and which voice is on which channel.
class Mixer::Device {
public:
    std::size_t decodedBytes() const { return decodedBytes_; }

    Device() { Mix_AllocateChannels(kChannels); }
    ~Device() {
        // Playback stops before the memory it reads is freed, and the device closes after that.
        Mix_HaltChannel(-1);
        Mix_FreeMusic(music_);
        for (const auto& [path, sound] : chunks_) Mix_FreeChunk(sound.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void startMusic(Voice voice, const AudioClip& clip, float volume, bool loop) {
        // The old music reads from musicBytes_, so it must go before the string is replaced.
        Mix_FreeMusic(music_);
        musicBytes_ = resources().read(clip.file()).value_or("");
        music_ = Mix_LoadMUS_RW(streamOver(musicBytes_), SDL_TRUE);
        musicVoice_ = voice;
        Mix_VolumeMusic(level(volume));
        // Music counts plays and channels count repeats, so once is 1 here and 0 in startEffect.
        if (!music_ || Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log::error("{}: {}", clip.file(), Mix_GetError());
    }

    void startEffect(Voice voice, const AudioClip& clip, float volume, bool loop) {
        Mix_Chunk* chunk = decoded(clip);
        // A dropped copy gets no channel, so later calls with its voice do nothing; loops are not
        // dropped as repeats.
        if (!chunk || (!loop && hasJustStarted(chunk))) return;
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = Mix_GroupOldest(-1);
        if (channel < 0) return;
        // With no channel free, the one playing longest is cut off; overwriting its voice keeps
        // the old owner from stopping the new sound.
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
        const auto [entry, isNew] = chunks_.try_emplace(clip.path);
        Decoded& sound = entry->second;
        // A counter, not the clock, so two starts in one frame still have an order.
        sound.lastStart = ++starts_;
        if (isNew) {
            const std::string bytes = resources().read(clip.file()).value_or("");
            sound.chunk = Mix_LoadWAV_RW(streamOver(bytes), SDL_TRUE);
            // The failed entry stays with a null chunk, so until it is evicted the file is not
            // read or logged again.
            if (!sound.chunk) log::error("{}: {}", clip.file(), Mix_GetError());
            decodedBytes_ += sound.bytes();
            forgetOldSounds(sound.chunk);
        }
        return sound.chunk;
    }

    /// Frees the sounds started longest ago, but those that play and `wanted`, until the rest fit the budget.
    void forgetOldSounds(const Mix_Chunk* wanted) {
        while (decodedBytes_ > kMostDecodedBytes) {
            auto oldest = chunks_.end();
            for (auto sound = chunks_.begin(); sound != chunks_.end(); ++sound) {
                const Mix_Chunk* chunk = sound->second.chunk;
                if (chunk == wanted || isPlaying(chunk)) continue;
                if (oldest == chunks_.end() || sound->second.lastStart < oldest->second.lastStart) oldest = sound;
            }
            // Nothing else may be freed, so the total stays over budget; a single sound larger
            // than 2 MiB is kept this way.
            if (oldest == chunks_.end()) return;
            // The size is read from the chunk, so it is subtracted before the chunk is freed.
            decodedBytes_ -= oldest->second.bytes();
            Mix_FreeChunk(oldest->second.chunk);
            chunks_.erase(oldest);
        }
    }

    bool isPlaying(const Mix_Chunk* chunk) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel remembers its last chunk after it ends, so Mix_Playing must be asked too.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    bool hasJustStarted(const Mix_Chunk* chunk) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            const bool isRecent = time() - startTimes_[channel] < kLeastRepeatSeconds;
            if (isRecent && Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    std::optional<int> channelOf(Voice voice) const {
        // A finished voice keeps its slot until the channel is reused. Unused slots hold 0, so
        // callers must screen out voice 0.
        const auto found = std::ranges::find(voices_, voice);
        return found == voices_.end() ? std::nullopt : std::optional(static_cast<int>(found - voices_.begin()));
    }

    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastStart = 0;

        std::size_t bytes() const { return chunk ? chunk->alen : 0; }
    };

    std::map<std::string, Decoded> chunks_;
    std::uint64_t starts_ = 0;
    std::size_t decodedBytes_ = 0;
    std::array<Voice, kChannels> voices_{};
    std::array<double, kChannels> startTimes_{};
    std::string musicBytes_;  // read while the music plays
    Mix_Music* music_ = nullptr;
    Voice musicVoice_ = 0;
};

// Defined here because unique_ptr needs the whole Device to destroy it.
Mixer::Mixer() = default;
Mixer::~Mixer() = default;

/// Where there is no card, ALSA writes every step of its search to standard error; the line that openDevice logs says
/// it all. SDL loads the library itself, later, and finds it loaded with its handler set.
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

static void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Never closed, since unloading the library would lose the handler.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

bool Mixer::openDevice() {
    if (device_) return true;
    quietenAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        device_ = std::make_unique<Device>();
        return true;
    }
    // Logged before the subsystem quits, so that a later SDL call cannot change the reason.
    log::info("No sound device ({}); playing in silence", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

Mixer::Voice Mixer::start(const AudioClip& clip, float volume, bool loop) {
    const Voice voice = ++lastVoice_;
    if (device_ && clip.isMusic) device_->startMusic(voice, clip, volume, loop);
    if (device_ && !clip.isMusic) device_->startEffect(voice, clip, volume, loop);
    // Raised also when startEffect dropped the clip as a repeat.
    if (volume > 0) sounded(clip);
    return voice;
}

void Mixer::setVolume(Voice voice, float volume) {
    if (device_ && voice != 0) device_->setVolume(voice, volume);
}

std::size_t Mixer::decodedBytes() const {
    return device_ ? device_->decodedBytes() : 0;
}

void Mixer::stop(Voice voice) {
    if (device_ && voice != 0) device_->stop(voice);
}

}  // namespace quillo::engine
