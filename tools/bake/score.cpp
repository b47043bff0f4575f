#include "bake/score.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <sstream>
#include <vector>

#include "bake/midi.h"

namespace quillo::bake {
namespace {

/// Left and right by turns.
using Samples = std::vector<float>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kTailSeconds = 4;
constexpr float kSilentPeak = 1e-4f;
constexpr float kMaxPeak = 0.85f;
/// Root mean square of the loudest stretch.
constexpr float kEffectLoudness = 0.18f;
constexpr float kMusicLoudness = 0.12f;
constexpr double kEffectStretchSeconds = 0.1;
constexpr double kMusicStretchSeconds = 2;
/// An effect starts and ends where it crosses this share of its peak.
constexpr float kAudibleShare = 0.004f;
constexpr double kFadeSeconds = 0.03;

std::size_t samplesIn(double seconds) {
    return std::lround(seconds * kRate) * kChannels;
}

/// Returns what the program printed.
std::string run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    g_autofree char* out = nullptr;
    g_autofree char* errors = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &errors, &status,
                      &error)) {
        fail("{}", error->message);
    }
    if (status != 0) fail("{} failed: {}{}", arguments.front(), out, errors);
    return out;
}

std::string toMidi(const std::string& abc, const ScratchFolder& scratch) {
    writeFile(scratch / "score.abc", abc);
    // abc2midi reports success whatever it finds.
    std::istringstream report(run({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"}));
    for (std::string line; std::getline(report, line);) {
        if (line.starts_with("Error")) fail("{}", line);
    }
    if (!fs::exists(scratch / "score.mid")) fail("no tune; a score needs an X: line and a K: line");
    return readFile(scratch / "score.mid");
}

Samples play(const std::string& midi, const ScratchFolder& scratch) {
    if (!fs::exists(kSoundFont)) fail("{} is missing; install fluid-soundfont-gm", kSoundFont);
    writeFile(scratch / "padded.mid", midi);
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-r",
         std::to_string(kRate), "-T", "raw", "-O", "float", "-F", scratch / "played.raw", kSoundFont,
         scratch / "padded.mid"});
    const std::string raw = readFile(scratch / "played.raw");
    Samples samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

float peakOf(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f,
                           [](float peak, float s) { return std::max(peak, std::abs(s)); });
}

void trimSilence(Samples& samples) {
    const auto audible = [floor = peakOf(samples) * kAudibleShare](float sample) { return std::abs(sample) > floor; };
    const auto first = std::ranges::find_if(samples, audible) - samples.begin();
    const auto last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible);
    samples.resize(last - last % kChannels);
    samples.erase(samples.begin(), samples.begin() + (first - first % kChannels));

    const std::size_t fade = std::min(samplesIn(kFadeSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

/// What rings on after the end is heard over the start, as it would be if the score were played again.
void foldIntoLoop(Samples& samples, std::size_t length) {
    if (length == 0) fail("too short for a loop");
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void level(Samples& samples, float loudness, double stretchSeconds) {
    const std::size_t stretch = samplesIn(stretchSeconds);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= stretch) energy -= samples[i - stretch] * samples[i - stretch];
        loudest = std::max(loudest, energy);
    }
    const float gain = std::min(loudness / float(std::sqrt(loudest / double(stretch))), kMaxPeak / peakOf(samples));
    for (float& sample : samples) sample *= gain;
}

std::string encode(const Samples& samples, ScoreKind kind, const ScratchFolder& scratch) {
    writeFile(scratch / "sound.f32", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    const bool isMusic = kind == ScoreKind::Music;
    const fs::path out = scratch / (isMusic ? "sound.ogg" : "sound.wav");
    run({"sox", "-R", "-D", "-r", std::to_string(kRate), "-c", std::to_string(kChannels), scratch / "sound.f32",
         isMusic ? "-C4" : "-b16", out});
    return readFile(out);
}

}  // namespace

std::string bakeScore(const Source& score, ScoreKind kind) try {
    const ScratchFolder scratch;
    const PaddedMidi midi = padMidi(toMidi(score.text, scratch), kTailSeconds);
    Samples samples = play(midi.bytes, scratch);
    if (peakOf(samples) < kSilentPeak) fail("the score is silent");
    if (kind == ScoreKind::Music) {
        foldIntoLoop(samples, samplesIn(midi.scoreSeconds));
        level(samples, kMusicLoudness, kMusicStretchSeconds);
    } else {
        trimSilence(samples);
        level(samples, kEffectLoudness, kEffectStretchSeconds);
    }
    return encode(samples, kind, scratch);
} catch (const std::exception& error) {
    fail("{}: {}", score.path.string(), error.what());
}

}  // namespace quillo::bake
