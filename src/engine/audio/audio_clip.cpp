/*
 * Finds a sound by its path without an extension and works out its length from numbers in the
 * file, without decoding it. Found clips are kept for the run and shared; a path that was not
 * found is looked up again next time.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

struct ClipCache {
    std::map<std::string, AudioClipRef> clips;
};

/// The little-endian number `offset` bytes after a mark; 0 if the mark or the number is not there.
float numberAfter(std::string_view bytes, std::size_t mark, std::size_t offset) {
    std::uint32_t number = 0;
    if (mark == std::string_view::npos || mark + offset + sizeof number > bytes.size()) return 0;
    // Highest byte first: 0x44, 0xAC, 0, 0 becomes 0xAC44, which is 44100.
    for (std::size_t i = sizeof number; i-- > 0;)
        number = number << 8 | static_cast<std::uint8_t>(bytes[mark + offset + i]);
    return static_cast<float>(number);
}

std::optional<float> wavDuration(std::string_view bytes) {
    constexpr std::size_t kByteRateAt = 16, kDataSizeAt = 4;
    const float byteRate = numberAfter(bytes, bytes.find("fmt "), kByteRateAt);
    if (!bytes.starts_with("RIFF") || byteRate == 0) return std::nullopt;
    // 352800 bytes at 176400 a second last 2 seconds; without a data chunk the length is 0.
    return numberAfter(bytes, bytes.find("data"), kDataSizeAt) / byteRate;
}

std::optional<float> oggDuration(std::string_view bytes) {
    constexpr std::size_t kSampleRateAt = 12, kSamplesSoFarAt = 6;
    const float sampleRate = numberAfter(bytes, bytes.find("\x01vorbis"), kSampleRateAt);
    if (!bytes.starts_with("OggS") || sampleRate == 0) return std::nullopt;
    // The last page holds the count of samples up to the end of the stream, so the search runs
    // from the back.
    return numberAfter(bytes, bytes.rfind("OggS"), kSamplesSoFarAt) / sampleRate;
}

}  // namespace

AudioClipRef AudioClip::find(const std::string& path) {
    AudioClipRef& cached = perRun<ClipCache>().clips[path];
    if (cached) return cached;
    // WAV is tried first, so it wins where both files exist.
    for (const bool isMusic : {false, true}) {
        AudioClip clip{path, 0, isMusic};
        const auto bytes = resources().read(clip.file());
        if (!bytes) continue;
        const auto duration = isMusic ? oggDuration(*bytes) : wavDuration(*bytes);
        if (!duration) throw LoadError(clip.file(), "header", "not a sound file");
        clip.duration = *duration;
        cached = std::make_shared<AudioClip>(std::move(clip));
        break;
    }
    return cached;
}

}  // namespace quillo::engine
